// Drives the real main window through every registered scene and writes one PNG per scene.
// Usage: korvina_screenshots <output directory> [name filter]

#include "scenes.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <set>

// Renders the registered scenes in name order, each in its own window, and prints the path of each
// picture written. A failed scene does not stop the run: it is counted, and the exit status
// becomes 1. A missing output directory argument gives 2.
int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, which picks the platform; a value already in
    // the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output directory> [name filter]\n", argv[0]);
        return 2;
    }
    const QString outputDirectory = QString::fromLocal8Bit(argv[1]);
    const std::string filter = argc > 2 ? argv[2] : "";
    QDir().mkpath(outputDirectory);

    const auto& scenes = sortedScenes();
    std::set<std::string> names;
    int failures = 0;
    for (const Scene& scene : scenes) {
        // Checked before the filter, so a duplicate name fails even a filtered run; its picture
        // would overwrite the first.
        if (!names.insert(scene.name).second) {
            std::fprintf(stderr, "scene registered twice: %s\n", scene.name.c_str());
            ++failures;
            continue;
        }
        if (!filter.empty() && scene.name.find(filter) == std::string::npos) {
            continue;
        }
        const QString file =
            QDir(outputDirectory).filePath(QString::fromStdString(scene.name) + ".png");
        if (!renderScene(scene).save(file)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return failures == 0 ? 0 : 1;
}
