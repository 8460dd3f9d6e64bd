// What a teacher waits for: the largest everyday sheet, all eight modes x 10 exercises x 2
// groups with the worked solutions in its key, from options to the finished PDF file. The goal
// is under 2 s; `cold` is the first sheet of a process, which also loads the fonts.

#include "worksheet/sheet.h"
#include "worksheet/sheetfile.h"
#include "worksheet/sheetlayout.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

worksheet::SheetOptions classroomSheet(int code) {
    worksheet::SheetOptions o;
    o.modes = worksheet::everyMode();
    o.count = 10;
    o.groups = 2;
    o.code = code;
    o.key = worksheet::KeyLevel::Steps;
    return o;
}

void BM_WriteSheet(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    int code = 4711;
    std::size_t pages = 0;
    for (auto _ : state) {
        const worksheet::SheetLayout layout =
            worksheet::layoutSheet(worksheet::makeSheet(classroomSheet(code++)));
        if (worksheet::saveSheet(layout, path)) {
            state.SkipWithError("the sheet was not written");
            return;
        }
        pages = layout.pages.size();
    }
    state.counters["pages"] = static_cast<double>(pages);
}

// The command a script runs, as a process of its own: start-up, fonts, the sheet and the file.
void BM_CommandLine(benchmark::State& state) {
    QTemporaryDir folder;
    const QStringList arguments{
        QStringLiteral("--worksheet"), folder.filePath(QStringLiteral("sheet.pdf")),
        QStringLiteral("--count"),     QStringLiteral("10"),
        QStringLiteral("--groups"),    QStringLiteral("2"),
        QStringLiteral("--code"),      QStringLiteral("4711"),
        QStringLiteral("--key"),       QStringLiteral("steps")};
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(KORVINA_PROGRAM), arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the command failed");
            return;
        }
    }
}

BENCHMARK(BM_WriteSheet)->Iterations(1)->Name("BM_WriteSheet/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandLine)->Unit(benchmark::kMillisecond);

} // namespace
