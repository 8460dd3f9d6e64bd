/*
 * Checks how CheckedLibraryFile judges a library file before it is bound, and that PictureLibrary
 * gives pictures only from a file judged sound. Three kinds of input are used: the built library
 * cut at the lengths from librarycuts.h, small ELF images made in memory with one property each,
 * and things that are no regular file, such as a folder or a pipe. The last test swaps the file
 * between the check and dlopen, to show that both concern the same file. Everything is written
 * into temporary folders, so the built library itself stays untouched.
 */
#include "librarycuts.h"
#include "libraryfile.h"
#include "picturelibrary.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::CheckedLibraryFile;
using platform::LibraryFileState;
using platform::PictureLibrary;

const QString kBinDir = QStringLiteral(KORVINA_BIN_DIR);
const QString kLibraryName = QStringLiteral("libbildwerk.so");

QString builtLibrary() {
    return QDir(kBinDir).filePath(kLibraryName);
}

// Turns a state into text for failure messages. CraftedLibrary also compares states through these
// names, so each state needs a case and a name of its own: two states that both fell through to
// "?" would count as equal there.
const char* nameOf(LibraryFileState state) {
    switch (state) {
    case LibraryFileState::Sound:
        return "Sound";
    case LibraryFileState::Unopenable:
        return "Unopenable";
    case LibraryFileState::NotRegular:
        return "NotRegular";
    case LibraryFileState::NotElf:
        return "NotElf";
    case LibraryFileState::HeadersCut:
        return "HeadersCut";
    case LibraryFileState::SegmentCut:
        return "SegmentCut";
    }
    return "?";
}

// The checked file is a temporary that is gone once its state has been read. This suits judging
// only; a test that goes on to bind the file has to keep the object, as
// TheFileBoundIsTheOneChecked does.
LibraryFileState stateOf(const QString& path) {
    return CheckedLibraryFile(QFile::encodeName(path)).state();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only if every byte was taken. An empty array also succeeds and leaves an empty file.
    // The file is closed on return, so the bytes are flushed before a caller examines it.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray builtLibraryBytes() {
    QFile file(builtLibrary());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder holding a library of pictures cut to `length` bytes.
class CutLibrary {
  public:
    explicit CutLibrary(std::uint64_t length) {
        // A length beyond the library's size gives the whole file, since left() stops at the end.
        // dir_ is already constructed when this body runs, so path() can be used here.
        writeFile(path(), builtLibraryBytes().left(static_cast<qsizetype>(length)));
    }
    QString folder() const { return dir_.path(); }
    QString path() const { return QDir(dir_.path()).filePath(kLibraryName); }

  private:
    // Deletes the folder when the object goes, so folder() and path() are of use only while the
    // CutLibrary lives.
    QTemporaryDir dir_;
};

class LibraryCut : public testing::TestWithParam<librarycuts::Cut> {};

// Each of these cuts made the loader map pages past the file's end, and the first picture drawn
// ended the program with SIGBUS.
TEST_P(LibraryCut, IsBoundOnlyWhenEverythingMappedIsWhole) {
    const librarycuts::Cut cut = GetParam();
    const CutLibrary library(cut.length);
    const LibraryFileState state = stateOf(library.path());
    // Only sound or not sound is compared. Which failing state a cut leads to depends on where it
    // falls, and the message names it.
    EXPECT_EQ(state == LibraryFileState::Sound, cut.loadable) << nameOf(state);

    const PictureLibrary pictures(library.folder());
    EXPECT_EQ(pictures.isAvailable(), cut.loadable);
    // Both densities are tried, the plain picture and the one for ratio 2, so neither can slip
    // past a failed check.
    EXPECT_EQ(pictures.picture(139).isNull(), !cut.loadable);
    EXPECT_EQ(pictures.picture(101, 2.0).isNull(), !cut.loadable);
}

INSTANTIATE_TEST_SUITE_P(BuiltLibrary, LibraryCut,
                         testing::ValuesIn(librarycuts::cutsOf(KORVINA_BIN_DIR "/libbildwerk.so")),
                         [](const testing::TestParamInfo<librarycuts::Cut>& info) {
                             // The cut's name becomes part of the test's name, so it must be
                             // unique and hold only letters, digits and underscores.
                             return info.param.name;
                         });

TEST(LibraryCuts, ReachEveryLoadedSegment) {
    // Guards the table above against an empty or shrunken list from a misread library.
    const auto cuts = librarycuts::cutsOf(KORVINA_BIN_DIR "/libbildwerk.so");
    int insideSegments = 0;
    for (const auto& cut : cuts) {
        // rfind with position 0 can match only at the very start, so this is a test for the
        // prefix.
        insideSegments += cut.name.rfind("InsideLoadedSegment", 0) == 0 ? 1 : 0;
    }
    EXPECT_GE(insideSegments, 2);
}

constexpr unsigned char kNativeByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

// A small ELF file of this machine's kind: the header, the program header table at `tableAt`,
// the given segments, `size` bytes in all.
QByteArray elfImage(const std::vector<ElfW(Phdr)>& segments, std::uint64_t tableAt,
                    std::uint64_t size) {
    // Whatever is not written below stays zero, including the contents of the segments; only the
    // headers carry meaning.
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    ElfW(Ehdr) header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    header.e_ident[EI_DATA] = kNativeByteOrder;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_version = EV_CURRENT;
    header.e_phoff = tableAt;
    header.e_ehsize = sizeof header;
    header.e_phentsize = sizeof(ElfW(Phdr));
    header.e_phnum = static_cast<ElfW(Half)>(segments.size());
    // Copies no more than fits. With a size of 40 and the 64-byte header of a 64-bit machine, the
    // image is a header missing its last 24 bytes.
    std::memcpy(bytes.data(), &header, std::min<std::uint64_t>(size, sizeof header));
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const std::uint64_t at = tableAt + i * sizeof(ElfW(Phdr));
        // The first comparison must come first, as size - at would wrap if `at` were larger. On a
        // 64-bit machine an entry takes 56 bytes: with the table at 8192 - 60 = 8132 the first
        // entry fits, while the second, at 8188, has 4 bytes left and is skipped. The header still
        // announces two entries, which makes the table a cut one.
        if (at <= size && sizeof(ElfW(Phdr)) <= size - at) { // the offsets may wrap
            std::memcpy(bytes.data() + at, &segments[i], sizeof(ElfW(Phdr)));
        }
    }
    return bytes;
}

// The size in memory equals the size in the file, so a segment made here asks for nothing beyond
// its bytes in the file.
ElfW(Phdr) segment(ElfW(Word) type, std::uint64_t offset, std::uint64_t fileSize) {
    ElfW(Phdr) p{};
    p.p_type = type;
    p.p_offset = offset;
    p.p_filesz = fileSize;
    p.p_memsz = fileSize;
    return p;
}

struct CraftedFile {
    const char* name;
    QByteArray bytes;
    LibraryFileState expected;
};

// Without this, a failing row would be printed as the raw bytes of its struct.
void PrintTo(const CraftedFile& file, std::ostream* out) {
    *out << file.name;
}

constexpr std::uint64_t kSize = 8192;
constexpr std::uint64_t kFar = 4096; // beyond what the first read of the headers takes in
// Close enough to the top that adding a small size wraps: kHuge + 64 comes to 47, which a plain
// comparison with the file's size would accept.
constexpr std::uint64_t kHuge = std::numeric_limits<std::uint64_t>::max() - 16;

std::vector<CraftedFile> craftedFiles() {
    const auto load = [](std::uint64_t offset, std::uint64_t fileSize) {
        return segment(PT_LOAD, offset, fileSize);
    };
    QByteArray otherClass = elfImage({load(0, kSize)}, 64, kSize);
    // Changes one byte of an otherwise sound image, so nothing else can be the cause of the
    // verdict. The byte order below is treated the same way.
    otherClass[EI_CLASS] = sizeof(void*) == 8 ? ELFCLASS32 : ELFCLASS64;
    QByteArray otherByteOrder = elfImage({load(0, kSize)}, 64, kSize);
    otherByteOrder[EI_DATA] = kNativeByteOrder == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB;
    QByteArray noTable = elfImage({}, 64, kSize);
    // The rows around the end of the file differ by a single byte: a segment from 0 with 8192
    // bytes ends exactly at the end and is sound, one with 8193 is cut. In FarTableWithACutSegment
    // the second segment would end at 4096 + 8192 = 12288, so it shows that the entries after the
    // first are examined too.
    return {
        {"Whole", elfImage({load(0, 4096), load(4096, kSize - 4096)}, 64, kSize),
         LibraryFileState::Sound},
        {"SegmentEndsAtTheLastByte", elfImage({load(0, kSize)}, 64, kSize),
         LibraryFileState::Sound},
        {"SegmentOneBytePastTheEnd", elfImage({load(0, kSize + 1)}, 64, kSize),
         LibraryFileState::SegmentCut},
        {"SegmentStartsPastTheEnd", elfImage({load(kSize + 4096, 1)}, 64, kSize),
         LibraryFileState::SegmentCut},
        // offset + size wraps around to a small number
        {"SegmentEndOverflows", elfImage({load(kHuge, 64)}, 64, kSize),
         LibraryFileState::SegmentCut},
        {"OnlyLoadedSegmentsCount", elfImage({segment(PT_NOTE, kSize, 4096)}, 64, kSize),
         LibraryFileState::Sound},
        {"TableFarBehindTheHeader", elfImage({load(0, kSize)}, kFar, kSize),
         LibraryFileState::Sound},
        {"FarTableWithACutSegment", elfImage({load(0, kSize), load(kFar, kSize)}, kFar, kSize),
         LibraryFileState::SegmentCut},
        {"TablePastTheEnd", elfImage({load(0, 64)}, kSize, kSize), LibraryFileState::HeadersCut},
        {"TableOffsetOverflows", elfImage({load(0, 64)}, kHuge, kSize),
         LibraryFileState::HeadersCut},
        {"TableCutInTheMiddle", elfImage({load(0, 64), load(0, 64)}, kSize - 60, kSize),
         LibraryFileState::HeadersCut},
        {"NoTable", noTable, LibraryFileState::NotElf},
        {"OtherWordSize", otherClass, LibraryFileState::NotElf},
        {"OtherByteOrder", otherByteOrder, LibraryFileState::NotElf},
        {"HeaderCutShort", elfImage({}, 64, 40), LibraryFileState::NotElf},
        {"Empty", QByteArray(), LibraryFileState::NotElf},
        {"Text", QByteArray("not a library"), LibraryFileState::NotElf},
    };
}

class CraftedLibrary : public testing::TestWithParam<CraftedFile> {};

TEST_P(CraftedLibrary, IsJudgedByItsHeaders) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(kLibraryName);
    ASSERT_TRUE(writeFile(path, GetParam().bytes));
    EXPECT_STREQ(nameOf(stateOf(path)), nameOf(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Files, CraftedLibrary, testing::ValuesIn(craftedFiles()),
                         [](const testing::TestParamInfo<CraftedFile>& info) {
                             return std::string(info.param.name);
                         });

TEST(LibraryFile, OtherThingsUnderTheNameAreNoLibrary) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // The first 4096 bytes of the built library: enough for its headers, too few for its segments,
    // hence SegmentCut below.
    const CutLibrary cut(4096);

    EXPECT_EQ(stateOf(folder.filePath(QStringLiteral("missing.so"))), LibraryFileState::Unopenable);
    EXPECT_EQ(stateOf(dir.path()), LibraryFileState::NotRegular);
    // Opening a pipe for reading would wait for a writer that never comes.
    const QString pipe = folder.filePath(QStringLiteral("pipe.so"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(stateOf(pipe), LibraryFileState::NotRegular);
    // A device that can be opened and read without end, so being readable is not enough to count
    // as a file.
    EXPECT_EQ(stateOf(QStringLiteral("/dev/zero")), LibraryFileState::NotRegular);

    // A link is judged by the file it leads to.
    const QString toCut = folder.filePath(QStringLiteral("to-cut.so"));
    const QString toWhole = folder.filePath(QStringLiteral("to-whole.so"));
    // QFile::link takes the existing file first and the name of the link second.
    ASSERT_TRUE(QFile::link(cut.path(), toCut));
    ASSERT_TRUE(QFile::link(builtLibrary(), toWhole));
    EXPECT_EQ(stateOf(toCut), LibraryFileState::SegmentCut);
    EXPECT_EQ(stateOf(toWhole), LibraryFileState::Sound);
    const QString dangling = folder.filePath(QStringLiteral("dangling.so"));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nothing")), dangling));
    // A link to nothing gives the same state as a missing file.
    EXPECT_EQ(stateOf(dangling), LibraryFileState::Unopenable);
}

TEST(LibraryFile, TheFileBoundIsTheOneChecked) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(kLibraryName);
    ASSERT_TRUE(QFile::copy(builtLibrary(), path));
    // Has to stay alive until dlopen below, because the path to load comes from this object and
    // not from the name in the folder.
    const CheckedLibraryFile checked(QFile::encodeName(path));
    ASSERT_TRUE(checked.isSound());

    // A cut file takes the name between the check and the binding...
    const CutLibrary cut(4096);
    // rename replaces the name in one step and leaves the old file's contents alone. Both folders
    // are made in the same temporary location, as rename cannot move between file systems.
    ASSERT_EQ(
        std::rename(QFile::encodeName(cut.path()).constData(), QFile::encodeName(path).constData()),
        0);
    // ...yet the binding reaches the whole file that was checked.
    void* handle = dlopen(checked.loadPath().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    // The picture is reachable as a Qt resource only if the whole library was loaded and
    // registered it.
    EXPECT_TRUE(QResource(QStringLiteral(":/bildwerk/139")).isValid());
    dlclose(handle);
    // A new PictureLibrary checks the name afresh and now finds the cut file. The handle is closed
    // first, so the earlier binding plays no part in the answer.
    EXPECT_FALSE(PictureLibrary(dir.path()).isAvailable());
}

} // namespace
