#pragma once

#include <QByteArray>

namespace platform {

// What a look at a shared library's file found before the loader was let near it.
enum class LibraryFileState {
    Sound,
    Unopenable, // missing, or not readable
    NotRegular, // a directory, a device, a pipe...
    NotElf,     // no ELF header of this machine's kind
    HeadersCut, // the program header table reaches past the end of the file
    SegmentCut, // a segment the loader maps reaches past the end of the file
};

// The check alone, on a file opened for reading: a regular file whose ELF header, program header
// table and loaded segments all lie inside it. The loader maps a segment whole however short the
// file is, and the pages past its end fault with SIGBUS once touched, so a cut-short library must
// never reach the loader.
LibraryFileState checkLibraryFile(int fd);

// A library file opened and checked, to be bound through loadPath() while this object lives:
// that name reaches the very file that was checked, even if the file's own name has been given to
// another file meanwhile.
class CheckedLibraryFile {
  public:
    explicit CheckedLibraryFile(const QByteArray& path);
    ~CheckedLibraryFile();
    CheckedLibraryFile(const CheckedLibraryFile&) = delete;
    CheckedLibraryFile& operator=(const CheckedLibraryFile&) = delete;

    LibraryFileState state() const { return state_; }
    bool isSound() const { return state_ == LibraryFileState::Sound; }
    QByteArray loadPath() const;

  private:
    QByteArray path_;
    int fd_ = -1;
    LibraryFileState state_ = LibraryFileState::Unopenable;
};

} // namespace platform
