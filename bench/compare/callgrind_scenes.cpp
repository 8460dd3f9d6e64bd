// The operations of the comparison table, each repeated a fixed number of times with callgrind
// collecting only while they run, one dump per scene; so `valgrind --tool=callgrind
// --collect-atstart=no` counts the instructions of exactly those operations, the same on every
// run and on a busy machine. Without valgrind the requests do nothing.
//
// korvina_scenes N            answer cycles, page switches and full repaints, N times each
// korvina_scenes N repaints   full repaints only (for a second run at another scale factor)

#include "dialogdriver.h"
#include "pagebefore.h"
#include "wronganswer.h"

#include <QApplication>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr Page kSwitchTargets[] = {Page::Transpose,   Page::Sum,       Page::Scalar,  Page::Product,
                                   Page::Determinant, Page::Inverse,   Page::Special, Page::Hints,
                                   Page::Info,        Page::Evaluation};

// Runs `step` once uncounted (first-use costs are not what a learner waits for each time), then
// `repeats` times counted, each followed by `undo` uncounted, and dumps the count under `name`.
void countScene(
    const std::string& name, int repeats, const std::function<void()>& step,
    const std::function<void()>& undo = [] {}) {
    step();
    undo();
    for (int i = 0; i < repeats; ++i) {
        CALLGRIND_TOGGLE_COLLECT;
        step();
        CALLGRIND_TOGGLE_COLLECT;
        undo();
    }
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

// The page open, with the largest answer form chosen where there is a choice.
void openForAnswers(DialogDriver& d, Page page) {
    d.openPage(page);
    if (page <= Page::Product) {
        chooseLargestForm(d);
    }
}

void repaints(int repeats) {
    for (const Page page : kEnginePages) {
        DialogDriver d;
        openForAnswers(d, page);
        answerWrongly(d); // the feedback is part of every repaint from now on
        countScene("repaint/" + std::to_string(number(page)), repeats, [&] { d.repaint(); });
    }
}

void cyclesAndSwitches(int repeats) {
    for (const Page page : kEnginePages) {
        DialogDriver d;
        openForAnswers(d, page);
        countScene("cycle/" + std::to_string(number(page)), repeats, [&] { answerWrongly(d); });
    }
    for (const Page page : kSwitchTargets) {
        DialogDriver d;
        d.openPage(pageBefore(page));
        countScene(
            "switch/" + std::to_string(number(page)), repeats, [&] { d.openPage(page); },
            [&] { d.openPage(pageBefore(page)); });
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const bool repaintsOnly = argc > 2 && std::strcmp(argv[2], "repaints") == 0;
    if (!repaintsOnly) {
        cyclesAndSwitches(repeats);
    }
    repaints(repeats);
    return 0;
}
