#include "picturelibrary.h"

#include "libraryfile.h"
#include "rawpicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QResource>
#include <QtGlobal>

#include <functional>

#include <dlfcn.h>
#include <link.h>

namespace platform {
namespace {

constexpr auto kLibraryName = "libbildwerk.so";
// Every button at twice its size fits; the page-sized pictures do not.
constexpr qsizetype kLargestKeptPicture = 256 * 1024;

// The pictures register themselves under this prefix while the library is loaded.
QString resourcePath(int number, bool doubleSize) {
    return doubleSize ? QStringLiteral(":/bildwerk/%1@2x").arg(number)
                      : QStringLiteral(":/bildwerk/%1").arg(number);
}

// Whether an object is still loaded at this base address. Asks the loader's own list, which
// costs no system call, unlike asking for the file again; it runs after every picture.
bool isLoadedAt(ElfW(Addr) base) {
    struct Search {
        ElfW(Addr) base;
        bool found;
    } search{base, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            s->found = info->dlpi_addr == s->base;
            return s->found ? 1 : 0;
        },
        &search);
    return search.found;
}

// One binding of the library, released when it goes out of scope.
class Binding {
  public:
    explicit Binding(const QString& filePath) : filePath_(filePath) {
        // An absolute path keeps the loader from searching; a bare name would.
        if (!QFileInfo(filePath_).isAbsolute()) {
            return;
        }
        // A file that fails the check counts as no library at all: the loader would map it
        // anyway, and the program would die of the first page it touched past the file's end.
        const CheckedLibraryFile file(QFile::encodeName(filePath_));
        if (!file.isSound()) {
            return;
        }
        handle_ = dlopen(file.loadPath().constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
            dlerror();
        }
    }
    ~Binding() {
        if (handle_ == nullptr) {
            return;
        }
        link_map* map = nullptr;
        const bool known = dlinfo(handle_, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr;
        const ElfW(Addr) base = known ? map->l_addr : 0;
        dlclose(handle_);
        if (known && isLoadedAt(base)) {
            qWarning("%s stayed mapped after its release", qPrintable(filePath_));
        }
    }
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    bool isBound() const { return handle_ != nullptr; }

  private:
    QString filePath_;
    void* handle_ = nullptr;
};

QString ownDirectory() {
    return QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath()
                                                   : QString();
}

} // namespace

PictureLibrary::PictureLibrary(QString directory) {
    if (directory.isEmpty()) {
        directory = ownDirectory();
    }
    if (!directory.isEmpty()) {
        filePath_ = QDir(QFileInfo(directory).absoluteFilePath()).filePath(kLibraryName);
    }
}

QString PictureLibrary::filePath() const {
    return filePath_;
}

bool PictureLibrary::isAvailable() const {
    return Binding(filePath_).isBound();
}

QImage PictureLibrary::picture(int number, qreal devicePixelRatio) const {
    QImage result;
    visit(number, devicePixelRatio, [&result](const QImage& picture, bool inLibraryMemory) {
        // Memory of the library's is gone with the release; such a picture is copied.
        result = inLibraryMemory ? picture.copy() : picture;
        result.setDevicePixelRatio(picture.devicePixelRatio());
    });
    return result;
}

PictureLibrary::Shown
PictureLibrary::tryShowPicture(int number, qreal devicePixelRatio,
                               const std::function<void(const QImage&)>& show) const {
    return visit(number, devicePixelRatio, [&show](const QImage& picture, bool) { show(picture); });
}

PictureLibrary::Shown
PictureLibrary::visit(int number, qreal devicePixelRatio,
                      const std::function<void(const QImage&, bool)>& show) const {
    const Binding binding(filePath_);
    if (!binding.isBound()) {
        return Shown::NoLibrary;
    }
    const bool doubleSize = devicePixelRatio > 1.0;
    const qreal ratio = doubleSize ? 2.0 : 1.0;
    const QResource resource(resourcePath(number, doubleSize));
    if (!resource.isValid()) {
        return Shown::NoSuchPicture;
    }
    const QByteArrayView stored(resource.data(), resource.size());
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        // Stored as it is drawn: shown straight from the library's memory, no copy needed.
        QImage view = bildwerk::viewRawPicture(stored);
        if (view.isNull()) {
            return Shown::NoSuchPicture;
        }
        view.setDevicePixelRatio(ratio);
        show(view, true);
        return Shown::Yes;
    }
    // Unpacking a button costs about as much again as binding the library, and the same buttons
    // are drawn on every page. So the image unpacked last time is used again while the bound
    // library still holds exactly the bytes it came from; the library is bound and asked for
    // every picture as before. The few large pictures, drawn once per visit of their page, are
    // not worth their memory.
    const int key = number * 2 + (doubleSize ? 1 : 0);
    if (const auto kept = decoded_.constFind(key);
        kept != decoded_.constEnd() && QByteArrayView(kept->bytes) == stored) {
        show(kept->image, false);
        return Shown::Yes;
    }
    QImage image = bildwerk::decodeRawPicture(resource.uncompressedData());
    if (image.isNull()) {
        return Shown::NoSuchPicture;
    }
    image.setDevicePixelRatio(ratio);
    if (image.sizeInBytes() <= kLargestKeptPicture) {
        decoded_.insert(key, {stored.toByteArray(), image});
    } else {
        decoded_.remove(key);
    }
    show(image, false);
    return Shown::Yes;
}

bool isLibraryMapped(const QString& filePath) {
    if (filePath.isEmpty()) {
        return false; // dlopen would answer for the program itself
    }
    const QByteArray path = QFile::encodeName(QFileInfo(filePath).absoluteFilePath());
    void* handle = dlopen(path.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) {
        dlerror(); // leave no stale error behind for other callers
        return false;
    }
    dlclose(handle);
    return true;
}

} // namespace platform
