// Draws every picture of the catalogue at scale 1 and 2, the program's icon in its sizes, and
// the resource list that compiles the pictures into libbildwerk. Runs during the build.

#include "catalogue.h"
#include "rawpicture.h"
#include "renderer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#include <array>
#include <cstdio>

namespace {

// Each size becomes a PNG, but the raw copies stop at kLargestWindowIcon: 48 and 128 get both, 256
// only the PNG.
constexpr std::array kIconSizes{48, 128, 256};
// The window's own icon goes to the window system at start-up; it scales it as it needs.
constexpr int kLargestWindowIcon = 128;

// A failure is reported here, so callers only pass the false on and main turns it into exit code
// 1.
bool writePng(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "picturemaker: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// Opening truncates, so a shorter text leaves nothing of an older, longer file behind. The write
// is tried only once the file is open, and a negative count from it means failure.
bool writeText(const QString& text, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "picturemaker: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeRaw(const QImage& image, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bildwerk::encodeRawPicture(image)) < 0) {
        std::fprintf(stderr, "picturemaker: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The name a picture is asked for by; the file behind it carries the format's extension.
QString pictureName(int number, int scale) {
    // Picture 139 is "139" at scale 1 and "139@2x" at scale 2, the suffix Qt uses for
    // high-resolution variants.
    return scale == 1 ? QString::number(number) : QStringLiteral("%1@%2x").arg(number).arg(scale);
}

// The page-sized pictures at scale 1 are copied straight out of the library when their page
// opens, the main menu among them at start-up: unpacking them would cost more than the copy.
// Everything else, and the large pictures at scale 2, is packed.
bool storedUnpacked(const bildwerk::PictureEntry& entry, int scale) {
    return scale == 1 &&
           (entry.role == bildwerk::Role::MainMenu || entry.role == bildwerk::Role::Information);
}

// Adds one line per picture and scale to one of the two lists. The XML around those lines comes
// from main, so both streams must already hold the opening tags. The first failed file ends the
// loop, and the pictures written before it stay on disk.
bool writePictures(const QDir& directory, const bildwerk::ProductDetails& product,
                   QTextStream& packed, QTextStream& unpacked) {
    for (const bildwerk::PictureEntry& entry : bildwerk::pictureCatalogue()) {
        for (int scale : {1, 2}) {
            const QString name = pictureName(entry.number, scale);
            const QString file = directory.filePath(name + QStringLiteral(".raw"));
            // The file is written before its line is added, so a list never names a picture that
            // failed. The alias leaves out the folder and the .raw extension, which keeps the
            // resource name independent of where the build puts the file.
            if (!writeRaw(bildwerk::renderPicture(entry, product, scale), file)) {
                return false;
            }
            (storedUnpacked(entry, scale) ? unpacked : packed)
                << "    <file alias=\"" << name << "\">" << file << "</file>\n";
        }
    }
    return true;
}

// As PNG in the hicolor folders for installing, and raw for compiling into the program.
bool writeIcons(const QDir& hicolor, const QDir& raw) {
    for (int size : kIconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QImage icon = bildwerk::renderIcon(size);
        // The folder, such as 48x48/apps, has to exist before the PNG is written, and mkpath also
        // succeeds when it is already there. For 256 the size test is false, so the raw write is
        // skipped without counting as a failure.
        if (!hicolor.mkpath(folder) || !writePng(icon, hicolor.filePath(folder + "/korvina.png")) ||
            (size <= kLargestWindowIcon &&
             !writeRaw(icon, raw.filePath(QStringLiteral("korvina-%1.raw").arg(size))))) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // This must come before the QGuiApplication, which loads its platform plugin while it is
    // constructed. Offscreen lets a build machine without a display draw the pictures; a platform
    // already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    // Painting text needs the application object for its fonts, so it has to outlive all the
    // drawing below.
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the pictures of libbildwerk."));
    parser.addHelpOption();
    const QCommandLineOption picturesOption(QStringLiteral("pictures"),
                                            QStringLiteral("Folder for the pictures."),
                                            QStringLiteral("folder"));
    const QCommandLineOption qrcOption(
        QStringLiteral("qrc"), QStringLiteral("Resource list to write."), QStringLiteral("file"));
    const QCommandLineOption unpackedQrcOption(
        QStringLiteral("unpacked-qrc"),
        QStringLiteral("Resource list of the pictures stored unpacked."), QStringLiteral("file"));
    const QCommandLineOption iconsOption(QStringLiteral("icons"),
                                         QStringLiteral("The hicolor icon folder."),
                                         QStringLiteral("folder"));
    const QCommandLineOption rawIconsOption(QStringLiteral("raw-icons"),
                                            QStringLiteral("Folder for the icon as raw pixels."),
                                            QStringLiteral("folder"));
    const QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("Product name."),
                                        QStringLiteral("text"));
    const QCommandLineOption versionOption(
        QStringLiteral("version"), QStringLiteral("Product version."), QStringLiteral("text"));
    const QCommandLineOption webOption(QStringLiteral("web"), QStringLiteral("Maker's web site."),
                                       QStringLiteral("address"));
    const QCommandLineOption mailOption(
        QStringLiteral("mail"), QStringLiteral("Maker's mail address."), QStringLiteral("address"));
    parser.addOptions({picturesOption, qrcOption, unpackedQrcOption, iconsOption, rawIconsOption,
                       nameOption, versionOption, webOption, mailOption});
    parser.process(application);
    // Only the five output places are required. Name, version, web and mail may be left out and
    // then reach the pictures as empty strings. Exit code 2 sets wrong usage apart from a failed
    // write.
    if (!parser.isSet(picturesOption) || !parser.isSet(qrcOption) ||
        !parser.isSet(unpackedQrcOption) || !parser.isSet(iconsOption) ||
        !parser.isSet(rawIconsOption)) {
        std::fprintf(stderr, "picturemaker: --pictures, --qrc, --unpacked-qrc, --icons and "
                             "--raw-icons are needed\n");
        return 2;
    }

    // The values follow the field order of ProductDetails. All five are QStrings, so a swapped
    // pair would still compile.
    const bildwerk::ProductDetails product{
        parser.value(nameOption), parser.value(versionOption), QStringLiteral("Varnhold Software"),
        parser.value(webOption),  parser.value(mailOption),
    };

    // The file paths inside the lists derive from this folder. The resource compiler takes a
    // relative path from the list's own folder, so the path is made absolute here.
    QDir pictures(QDir::current().absoluteFilePath(parser.value(picturesOption)));
    if (!pictures.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "picturemaker: cannot make %s\n", qPrintable(pictures.path()));
        return 1;
    }
    QString packedList;
    QString unpackedList;
    QTextStream packed(&packedList);
    QTextStream unpacked(&unpackedList);
    // Both lists use the same prefix, so once compiled in, a picture is found under :/bildwerk/
    // and its name, whichever list holds it.
    for (QTextStream* qrc : {&packed, &unpacked}) {
        *qrc << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/bildwerk\">\n";
    }
    if (!writePictures(pictures, product, packed, unpacked)) {
        return 1;
    }
    for (QTextStream* qrc : {&packed, &unpacked}) {
        *qrc << "  </qresource>\n</RCC>\n";
        qrc->flush();
    }
    // This is reached only when all pictures were written, so a run that fails while drawing does
    // not replace the lists of an earlier one.
    if (!writeText(packedList, parser.value(qrcOption)) ||
        !writeText(unpackedList, parser.value(unpackedQrcOption))) {
        return 1;
    }

    const QDir hicolor(QDir::current().absoluteFilePath(parser.value(iconsOption)));
    QDir rawIcons(QDir::current().absoluteFilePath(parser.value(rawIconsOption)));
    // Only the raw folder is made here, because writeIcons writes straight into it. The hicolor
    // folders are made there, parents included.
    if (!rawIcons.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "picturemaker: cannot make %s\n", qPrintable(rawIcons.path()));
        return 1;
    }
    return writeIcons(hicolor, rawIcons) ? 0 : 1;
}
