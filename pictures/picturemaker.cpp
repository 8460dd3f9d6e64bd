// Draws every picture of the catalogue at scale 1 and 2, the program's icon in its sizes, and
// the resource list that compiles the pictures into libbildwerk. Runs during the build.

#include "catalogue.h"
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

constexpr std::array kIconSizes{48, 128, 256};

bool writePng(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "picturemaker: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

QString pictureName(int number, int scale) {
    return scale == 1 ? QStringLiteral("%1.png").arg(number)
                      : QStringLiteral("%1@%2x.png").arg(number).arg(scale);
}

bool writePictures(const QDir& directory, const bildwerk::ProductDetails& product,
                   QTextStream& qrc) {
    for (const bildwerk::PictureEntry& entry : bildwerk::pictureCatalogue()) {
        for (int scale : {1, 2}) {
            const QString name = pictureName(entry.number, scale);
            if (!writePng(bildwerk::renderPicture(entry, product, scale),
                          directory.filePath(name))) {
                return false;
            }
            qrc << "    <file alias=\"" << name << "\">" << directory.filePath(name) << "</file>\n";
        }
    }
    return true;
}

bool writeIcons(const QDir& hicolor) {
    for (int size : kIconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!hicolor.mkpath(folder) ||
            !writePng(bildwerk::renderIcon(size), hicolor.filePath(folder + "/korvina.png"))) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the pictures of libbildwerk."));
    parser.addHelpOption();
    const QCommandLineOption picturesOption(QStringLiteral("pictures"),
                                            QStringLiteral("Folder for the pictures."),
                                            QStringLiteral("folder"));
    const QCommandLineOption qrcOption(
        QStringLiteral("qrc"), QStringLiteral("Resource list to write."), QStringLiteral("file"));
    const QCommandLineOption iconsOption(QStringLiteral("icons"),
                                         QStringLiteral("The hicolor icon folder."),
                                         QStringLiteral("folder"));
    const QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("Product name."),
                                        QStringLiteral("text"));
    const QCommandLineOption versionOption(
        QStringLiteral("version"), QStringLiteral("Product version."), QStringLiteral("text"));
    const QCommandLineOption webOption(QStringLiteral("web"), QStringLiteral("Maker's web site."),
                                       QStringLiteral("address"));
    const QCommandLineOption mailOption(
        QStringLiteral("mail"), QStringLiteral("Maker's mail address."), QStringLiteral("address"));
    parser.addOptions(
        {picturesOption, qrcOption, iconsOption, nameOption, versionOption, webOption, mailOption});
    parser.process(application);
    if (!parser.isSet(picturesOption) || !parser.isSet(qrcOption) || !parser.isSet(iconsOption)) {
        std::fprintf(stderr, "picturemaker: --pictures, --qrc and --icons are needed\n");
        return 2;
    }

    const bildwerk::ProductDetails product{
        parser.value(nameOption), parser.value(versionOption), QStringLiteral("Varnhold Software"),
        parser.value(webOption),  parser.value(mailOption),
    };

    QDir pictures(QDir::current().absoluteFilePath(parser.value(picturesOption)));
    if (!pictures.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "picturemaker: cannot make %s\n", qPrintable(pictures.path()));
        return 1;
    }
    QString list;
    QTextStream qrc(&list);
    qrc << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/bildwerk\">\n";
    if (!writePictures(pictures, product, qrc)) {
        return 1;
    }
    qrc << "  </qresource>\n</RCC>\n";
    qrc.flush();

    QFile qrcFile(parser.value(qrcOption));
    if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        qrcFile.write(list.toUtf8()) < 0) {
        std::fprintf(stderr, "picturemaker: cannot write %s\n", qPrintable(qrcFile.fileName()));
        return 1;
    }

    const QDir hicolor(QDir::current().absoluteFilePath(parser.value(iconsOption)));
    return writeIcons(hicolor) ? 0 : 1;
}
