/*
 * Runs the scenes program under callgrind and reads back one instruction count per scene.
 * Callgrind writes its dumps into a temporary directory, and each dump names its scene in a
 * description line and gives its sum in a totals line. The directory vanishes when the counting
 * function returns, so the dumps are read before that.
 */
#include "instructions.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace compare {

namespace {

// One dump of callgrind: the name the scene gave it and the instructions counted in it.
void readDump(const QString& file, int repeats, InstructionCounts& counts) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return;
    }
    const QString request = QStringLiteral("desc: Trigger: Client Request: ");
    QString scene;
    // Negative means no totals line has been seen, which keeps a missing total apart from a true
    // count of 0.
    double total = -1.0;
    QTextStream lines(&in);
    for (QString line = lines.readLine(); !line.isNull(); line = lines.readLine()) {
        if (line.startsWith(request)) {
            scene = line.mid(request.size()).trimmed();
        } else if (line.startsWith(QLatin1String("totals: "))) {
            total = line.mid(8).trimmed().toDouble();
        }
    }
    // A dump that was not requested by a scene has no name here and is left out. The total covers
    // the counted repeats only, so 60,000,000 over 5 repeats gives 12,000,000 per operation.
    if (!scene.isEmpty() && total >= 0.0) {
        counts[scene.toStdString()] = total / repeats;
    }
}

} // namespace

InstructionCounts countInstructions(const std::string& scenes, int repeats, bool repaintsOnly,
                                    const std::vector<std::string>& extraEnv) {
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    QTemporaryDir dumps;
    if (valgrind.isEmpty() || !dumps.isValid()) {
        std::fprintf(stderr, "valgrind is not installed; no instruction counts\n");
        return {};
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& entry : extraEnv) {
        const auto eq = entry.find('=');
        env.insert(QString::fromStdString(entry.substr(0, eq)),
                   QString::fromStdString(entry.substr(eq + 1)));
    }
    // Collection starts switched off and the scenes toggle it around each operation, which keeps
    // start-up and undo steps out of the counts. Options for valgrind must come before the
    // program, and the program's own arguments after it.
    QStringList arguments = {
        QStringLiteral("--tool=callgrind"),
        QStringLiteral("--collect-atstart=no"),
        QStringLiteral("--callgrind-out-file=") + dumps.filePath(QStringLiteral("scene")),
        QString::fromStdString(scenes),
        QString::number(repeats),
    };
    if (repaintsOnly) {
        arguments << QStringLiteral("repaints");
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(valgrind, arguments);
    if (!process.waitForFinished(30 * 60 * 1000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "callgrind over %s did not finish cleanly\n", scenes.c_str());
        return {};
    }
    InstructionCounts counts;
    // Each requested dump gets a numbered suffix after the base name, so the pattern leaves out a
    // file called just "scene".
    for (const QString& file : QDir(dumps.path()).entryList({QStringLiteral("scene.*")})) {
        readDump(dumps.filePath(file), repeats, counts);
    }
    return counts;
}

} // namespace compare
