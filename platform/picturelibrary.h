#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

#include <functional>

namespace platform {

// The picture library libbildwerk, bound by its file name from one directory only, never through
// a library search path. Nothing stays bound between calls: every call binds the library, does
// its work and releases it again.
class PictureLibrary {
  public:
    // directory: where the library lies, normally the program's own directory; an empty
    // directory means the program's own directory.
    explicit PictureLibrary(QString directory);

    // <directory>/libbildwerk.so, absolute.
    QString filePath() const;

    // Binds and releases again: whether the library is there. The window learns it from its
    // first picture instead (tryShowPicture), which spares a binding of its own.
    bool isAvailable() const;

    // Picture `number` at its logical size; for a device-pixel ratio above 1 the rendering at
    // twice the size, with device-pixel ratio 2. Null when the library cannot be bound or holds
    // no such picture.
    QImage picture(int number, qreal devicePixelRatio = 1.0) const;

    enum class Shown { Yes, NoSuchPicture, NoLibrary };
    // Binds the library, hands `show` the same picture as picture() would, and releases the
    // library again. The picture may lie in the library's own memory and is valid only during
    // the call, which spares copying the large ones. Without calling `show` when there is no
    // such picture or no library, which it tells apart: the first picture's binding doubles as
    // the test whether the library is there at all.
    Shown tryShowPicture(int number, qreal devicePixelRatio,
                         const std::function<void(const QImage&)>& show) const;

  private:
    // tryShowPicture(), telling whether the picture lies in the library's memory.
    Shown visit(int number, qreal devicePixelRatio,
                const std::function<void(const QImage& picture, bool inLibraryMemory)>& show) const;

    // A picture as last decoded, with the library's bytes it was decoded from.
    struct Decoded {
        QByteArray bytes;
        QImage image;
    };

    QString filePath_;
    // Keyed by number and size; see picture().
    mutable QHash<int, Decoded> decoded_;
};

// True while the file is mapped into this process.
bool isLibraryMapped(const QString& filePath);

} // namespace platform
