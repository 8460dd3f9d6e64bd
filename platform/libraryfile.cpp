#include "libraryfile.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr unsigned char kNativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kNativeByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
// One read of this much covers the ELF header and, in every library a linker writes, the program
// header table right behind it.
constexpr std::size_t kHeadBytes = 1024;

bool reachesPast(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset > size || length > size - offset;
}

// The whole of [offset, offset + length) or nothing; the file may shrink while it is read.
bool readFully(int fd, void* into, std::size_t length, std::uint64_t offset) {
    auto* bytes = static_cast<unsigned char*>(into);
    while (length > 0) {
        const ssize_t got = pread(fd, bytes, length, static_cast<off_t>(offset));
        if (got <= 0) {
            return false;
        }
        bytes += got;
        length -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

// /proc/self/fd/N opens the file behind descriptor N again. Without /proc the name checked
// is all there is.
bool canLoadThroughDescriptor() {
    static const bool present = access("/proc/self/fd", X_OK) == 0;
    return present;
}

} // namespace

LibraryFileState checkLibraryFile(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        return LibraryFileState::Unopenable;
    }
    if (!S_ISREG(info.st_mode)) {
        return LibraryFileState::NotRegular;
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);

    std::array<unsigned char, kHeadBytes> head{};
    const ssize_t got = pread(fd, head.data(), head.size(), 0);
    if (got < static_cast<ssize_t>(sizeof(ElfW(Ehdr)))) {
        return LibraryFileState::NotElf;
    }
    const auto headBytes = static_cast<std::uint64_t>(got);
    ElfW(Ehdr) header;
    std::memcpy(&header, head.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != kNativeClass || header.e_ident[EI_DATA] != kNativeByteOrder ||
        header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 ||
        header.e_phnum == PN_XNUM) {
        return LibraryFileState::NotElf;
    }

    const std::uint64_t tableBytes = std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
    if (reachesPast(header.e_phoff, tableBytes, size)) {
        return LibraryFileState::HeadersCut;
    }
    const unsigned char* table = nullptr;
    std::vector<unsigned char> farTable;
    if (!reachesPast(header.e_phoff, tableBytes, headBytes)) {
        table = head.data() + header.e_phoff;
    } else {
        farTable.resize(tableBytes);
        if (!readFully(fd, farTable.data(), farTable.size(), header.e_phoff)) {
            return LibraryFileState::HeadersCut;
        }
        table = farTable.data();
    }

    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, table + i * sizeof segment, sizeof segment);
        if (segment.p_type == PT_LOAD && reachesPast(segment.p_offset, segment.p_filesz, size)) {
            return LibraryFileState::SegmentCut;
        }
    }
    return LibraryFileState::Sound;
}

CheckedLibraryFile::CheckedLibraryFile(const QByteArray& path) : path_(path) {
    // Not blocking: a pipe under the library's name must not hang the program on opening.
    fd_ = open(path_.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd_ >= 0) {
        state_ = checkLibraryFile(fd_);
    }
}

CheckedLibraryFile::~CheckedLibraryFile() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

QByteArray CheckedLibraryFile::loadPath() const {
    if (fd_ < 0 || !canLoadThroughDescriptor()) {
        return path_;
    }
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd_);
}

} // namespace platform
