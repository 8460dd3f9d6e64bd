/*
 * Starts a benchmark program as a child process, waits for it, and turns its JSON output into a
 * map of medians in milliseconds. The run and the parsing are separate steps: the parser expects
 * text with an opening brace, and the runner checks for one before handing its output over. A
 * failed run gives an empty map, which looks the same to the caller as a filter that matched
 * nothing.
 */
#include "benchresults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

namespace compare {

namespace {

// Any other unit, "ms" included, passes through unchanged. For example, 2500 with "us" becomes
// 2.5.
double toMilliseconds(double value, const QString& unit) {
    if (unit == QLatin1String("ns")) {
        return value * 1e-6;
    }
    if (unit == QLatin1String("us")) {
        return value * 1e-3;
    }
    if (unit == QLatin1String("s")) {
        return value * 1e3;
    }
    return value;
}

} // namespace

Medians mediansFromJson(const std::string& json) {
    Medians medians;
    // Text before the first brace is skipped. Without a brace, substr would throw, so the caller
    // must have checked. JSON that does not parse gives an empty document and so an empty map.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.substr(json.find('{'))));
    for (const QJsonValue entry : document.object().value(QLatin1String("benchmarks")).toArray()) {
        const QJsonObject run = entry.toObject();
        if (run.value(QLatin1String("aggregate_name")).toString() != QLatin1String("median")) {
            continue;
        }
        const QString unit = run.value(QLatin1String("time_unit")).toString();
        // Keyed by run_name, because the entry's own name also carries the aggregate's suffix and
        // would not match the lookups.
        medians[run.value(QLatin1String("run_name")).toString().toStdString()] = {
            toMilliseconds(run.value(QLatin1String("real_time")).toDouble(), unit),
            toMilliseconds(run.value(QLatin1String("cpu_time")).toDouble(), unit)};
    }
    return medians;
}

Medians runBenchmarks(const std::string& program, const std::string& filter, int repetitions,
                      const std::vector<std::string>& extraEnv) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& entry : extraEnv) {
        const auto eq = entry.find('=');
        env.insert(QString::fromStdString(entry.substr(0, eq)),
                   QString::fromStdString(entry.substr(eq + 1)));
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QString::fromStdString(program),
                  {QStringLiteral("--benchmark_format=json"),
                   QStringLiteral("--benchmark_filter=") + QString::fromStdString(filter),
                   QStringLiteral("--benchmark_repetitions=%1").arg(repetitions),
                   QStringLiteral("--benchmark_report_aggregates_only=true")});
    // waitForFinished is also false when the program could not be started, so this covers a
    // missing program, the ten-minute limit, a crash and a non-zero exit.
    if (!process.waitForFinished(10 * 60 * 1000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s did not finish cleanly\n", program.c_str());
        return {};
    }
    const std::string output = process.readAllStandardOutput().toStdString();
    if (output.find('{') == std::string::npos) {
        std::fprintf(stderr, "%s wrote no report\n", program.c_str());
        return {};
    }
    return mediansFromJson(output);
}

} // namespace compare
