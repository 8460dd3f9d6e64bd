// A learner's session with the real program, from outside: the program runs as its own process
// on the X server of $DISPLAY with its clock fixed, so the generator's seed is known; the session
// replays the exercises independently, answers every page right and wrong by pointer and keys,
// does one whole row reduction on page 8 by keys alone, and reads each verdict and, at the end,
// the evaluation page from the screen.
//
// Usage: korvina_session <Korvina> <libfaketime.so> <directory for screenshots>
// Exits 0 when every check held.

#include "answers.h"
#include "pixels.h"
#include "places.h"
#include "reference.h"
#include "rowsteps.h"
#include "xsession.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using answers::Answer;
using pixels::Verdict;
using reference::Exercise;

constexpr int kWaitMs = 8000;
constexpr int kMaxAnswersPerPage = 14;
const QSize kMainWindowSize{900, 600};

// The fixed clock. The engine seeds itself with the time in whole seconds while it loads.
const QDateTime fakeStart(QDate(2026, 1, 1), QTime(8, 0, 0), Qt::UTC);

QPoint middle(const QRect& r) {
    return r.center();
}

// One colour all over: nothing was typeset.
bool uniform(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0)) {
                return false;
            }
        }
    }
    return true;
}

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

struct Tally {
    int right = 0;
    int wrong = 0;
};

// How an answer is given, varied so that every way a learner has is used somewhere.
struct Style {
    bool formFromList = false; // open the drop-down list and click the item, not Page Up/Down
    bool tabBetweenCells = false;
    bool checkButton = false; // the "Berechnen" picture button instead of Enter
};

class Learner {
  public:
    Learner(xsession::Window window, std::uint32_t seed, QDir out)
        : window_(window), generator_(seed), out_(std::move(out)) {}

    int failures() const { return failures_; }
    const std::array<Tally, 8>& tallies() const { return tallies_; }

    QImage settled() {
        QImage last = xsession::grab(window_);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitMs) {
            QThread::msleep(120);
            QImage now = xsession::grab(window_);
            if (now == last) {
                return now;
            }
            last = std::move(now);
        }
        return last;
    }

    // Waits until the area no longer looks as it did before the action.
    std::optional<QImage> changed(const QRect& area, const QImage& before) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitMs) {
            QImage now = xsession::grab(window_);
            if (!now.isNull() && !pixels::sameCrop(now, before, area)) {
                return settled();
            }
            QThread::msleep(50);
        }
        return std::nullopt;
    }

    void fail(const QString& what) {
        ++failures_;
        say(QStringLiteral("FAIL: ") + what);
    }

    void save(const QImage& image, const QString& name) {
        image.save(
            out_.filePath(QStringLiteral("%1_%2.png").arg(++shots_, 2, 10, QChar('0')).arg(name)));
    }

    // Clicks a picture button that opens a page, or presses its Alt key (xdotool's name, e.g.
    // "alt+3"), and waits until the button looks selected.
    std::optional<QImage> openBy(const QRect& button, const QString& name,
                                 const QString& altKey = {}) {
        const QImage before = xsession::grab(window_);
        if (altKey.isEmpty()) {
            xsession::click(window_, middle(button));
        } else {
            xsession::keys({altKey});
        }
        std::optional<QImage> after = changed(button, before);
        if (!after) {
            fail(QStringLiteral("%1 did not open").arg(name));
            return std::nullopt;
        }
        save(*after, name);
        return after;
    }

    void answerPage(int page) {
        if (!openBy(places::leftButton(page), QStringLiteral("page%1").arg(page),
                    QStringLiteral("alt+%1").arg(page))) {
            return;
        }
        form_ = page <= 4 ? 0 : -1; // pages 1-4 open with "1x2-Matrix" chosen
        Exercise e = reference::nextExercise(generator_, page);
        // Answers by the way they are given: picture buttons or grid, and page 5's value field.
        std::array<Tally, 2> byWay{};
        for (int n = 0; n < kMaxAnswersPerPage && !enough(page, n, byWay); ++n) {
            const std::size_t way = page == 5 && e.kind >= 6 ? 1 : 0;
            const std::optional<Answer> right = answers::rightAnswer(e);
            // Right and wrong take turns, each way of answering on its own.
            const bool meantRight =
                (byWay[way].right + byWay[way].wrong) % 2 == 0 && right.has_value();
            const Answer answer = meantRight ? *right : answers::wrongAnswer(e);
            const Style style{page == 1 || (page == 4 && n % 2 == 0), page == 3,
                              page != 1 && n % 2 == 1};
            if (!answerOne(page, e, answer, style, meantRight, n)) {
                return;
            }
            (meantRight ? byWay[way].right : byWay[way].wrong) += 1;
            e = reference::nextExercise(generator_, page);
        }
        const Tally& t = tallies_[static_cast<std::size_t>(page)];
        if (t.right == 0 || t.wrong == 0) {
            fail(QStringLiteral("page %1 saw %2 right and %3 wrong answers")
                     .arg(page)
                     .arg(t.right)
                     .arg(t.wrong));
        }
    }

    // Page 8 with nothing but keys: the board read cell by cell (Tab selects a cell, Ctrl+C
    // copies it), plain Gauß-Jordan typed step by step with the rows each step changes, and the
    // result stated in the field "Ergebnis".
    void reduceRows() {
        if (!openBy(places::leftButton(8), QStringLiteral("page8"), QStringLiteral("alt+8"))) {
            return;
        }
        // The command field has the focus; Tab walks the cells row by row, then the result field,
        // the one field that is empty.
        std::vector<rowsteps::Fraction> cells;
        constexpr int kMostCells = 18;
        for (int k = 0; k <= kMostCells; ++k) {
            xsession::keys({QStringLiteral("Tab")});
            const std::optional<QString> copied = copyField();
            if (!copied) {
                break;
            }
            const std::optional<rowsteps::Fraction> value = rowsteps::parse(*copied);
            if (!value) {
                fail(QStringLiteral("page 8: the cell holds \"%1\"").arg(*copied));
                return;
            }
            cells.push_back(*value);
        }
        rowsteps::Board board;
        rowsteps::Kind kind = rowsteps::Kind::System;
        board.cells = cells;
        switch (cells.size()) {
        case 8:
            board = {2, 4, 2, cells};
            kind = rowsteps::Kind::Inverse;
            break;
        case 18:
            board = {3, 6, 3, cells};
            kind = rowsteps::Kind::Inverse;
            break;
        case 9:
            board = {3, 3, 3, cells};
            kind = rowsteps::Kind::Rank;
            break;
        case 12: {
            // [A | b] has its bar between the third and the fourth column; a 3×4 rank has none.
            const QImage screen = settled();
            bool bar = false;
            const QRect& r = places::kGaussBoardBar;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    bar = bar || screen.pixel(x, y) == qRgb(255, 255, 255);
                }
            }
            board = {3, 4, bar ? 3 : 4, cells};
            kind = bar ? rowsteps::Kind::System : rowsteps::Kind::Rank;
            break;
        }
        default:
            fail(QStringLiteral("page 8 has %1 cells").arg(cells.size()));
            return;
        }
        const int fields = static_cast<int>(cells.size()) + 1;
        for (int k = 0; k < fields; ++k) {
            xsession::keys({QStringLiteral("shift+Tab")});
        }
        say(QStringLiteral("page 8: %1 x %2").arg(board.rows).arg(board.columns));
        for (int guard = 0; guard < 30; ++guard) {
            const std::optional<rowsteps::Step> step = rowsteps::next(board);
            if (!step) {
                break;
            }
            xsession::typeText(step->command);
            QString typed = step->command;
            for (const int r : step->rows) {
                typed += QStringLiteral(" | Z%1:").arg(r + 1);
                for (int c = 0; c < board.columns; ++c) {
                    xsession::keys({QStringLiteral("Tab")});
                    const QString value = rowsteps::text(step->after.at(r, c));
                    xsession::typeText(value);
                    typed += " " + value;
                }
            }
            xsession::keys({QStringLiteral("Return")});
            const QImage after = settled();
            say(QStringLiteral("  ") + typed);
            if (pixels::verdictText(after, places::kGaussMessage) == Verdict::Wrong) {
                save(after, QStringLiteral("page8_rejected"));
                fail(QStringLiteral("page 8 rejected %1").arg(typed));
                return;
            }
            board = step->after;
        }
        for (int k = 0; k < fields; ++k) {
            xsession::keys({QStringLiteral("Tab")});
        }
        const QString result = rowsteps::result(board, kind);
        xsession::typeText(result);
        // Enter in an empty result checks a step; an invertible matrix is stated by "Ziel erreicht".
        xsession::keys({result.isEmpty() ? QStringLiteral("alt+z") : QStringLiteral("Return")});
        const QImage finished = settled();
        save(finished, QStringLiteral("page8_finished"));
        say(QStringLiteral("  Ergebnis: \"%1\"").arg(result));
        const Verdict verdict = pixels::verdictPicture(finished, places::kGaussVerdictPicture);
        if (verdict != Verdict::Right) {
            fail(QStringLiteral("page 8 finished with %1").arg(pixels::nameOf(verdict)));
        }
    }

    // Page 103 before any answer and after the session: each count and percentage stands where
    // it did, and equal numbers look alike while different numbers do not.
    void checkEvaluation(const QImage& before, const QImage& after) {
        struct Crop {
            const QImage* image;
            QRect area;
            QString expected;
            QString label;
        };
        std::vector<Crop> counts;
        std::vector<Crop> percentages;
        for (int mode = 1; mode <= 7; ++mode) {
            const QPoint p = places::evaluationBlock(mode);
            const QRect rightCount(p.x() - 60 - 30, p.y() + 44, 60, 20);
            const QRect wrongCount(p.x() + 60 - 30, p.y() + 44, 60, 20);
            const QRect percentage(p.x() - 100, p.y() + 88, 200, 20);
            const Tally& t = tallies_[static_cast<std::size_t>(mode)];
            const int total = t.right + t.wrong;
            // A half is rounded up.
            const int percent = total == 0 ? 0 : int(std::floor(100.0 * t.right / total + 0.5));
            const QString m = QString::number(mode);
            counts.push_back({&before, rightCount, "0", "right " + m + " before"});
            counts.push_back({&before, wrongCount, "0", "wrong " + m + " before"});
            counts.push_back({&after, rightCount, QString::number(t.right), "right " + m});
            counts.push_back({&after, wrongCount, QString::number(t.wrong), "wrong " + m});
            percentages.push_back({&before, percentage, "0", "percentage " + m + " before"});
            percentages.push_back(
                {&after, percentage, QString::number(percent), "percentage " + m});
        }
        for (const std::vector<Crop>* group : {&counts, &percentages}) {
            for (std::size_t i = 0; i < group->size(); ++i) {
                for (std::size_t j = i + 1; j < group->size(); ++j) {
                    const Crop& a = (*group)[i];
                    const Crop& b = (*group)[j];
                    // Crops are taken relative to their block, so equal text gives equal pixels.
                    const bool alike = a.image->copy(a.area) == b.image->copy(b.area);
                    if (alike != (a.expected == b.expected)) {
                        fail(QStringLiteral("evaluation page: %1 (%2) and %3 (%4) look %5")
                                 .arg(a.label, a.expected, b.label, b.expected,
                                      alike ? "alike" : "different"));
                    }
                }
            }
        }
    }

  private:
    // The focused field's text through the clipboard; nothing when the field is empty, as
    // Ctrl+C then leaves the clipboard to its last owner.
    std::optional<QString> copyField() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QString sentinel = QStringLiteral("\u2400");
        clipboard->setText(sentinel);
        xsession::keys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1500) {
            QCoreApplication::processEvents();
            const QString now = clipboard->text();
            if (now != sentinel) {
                return now;
            }
            QThread::msleep(50);
        }
        return std::nullopt;
    }

    bool enough(int page, int n, const std::array<Tally, 2>& byWay) const {
        const Tally& t = tallies_[static_cast<std::size_t>(page)];
        // Pages differ in how many answers they get, so the evaluation shows different counts.
        const int least = 2 + page % 3;
        if (n < least || t.right == 0 || t.wrong == 0) {
            return false;
        }
        // Page 5 asks either for a reason (buttons) or for a value; both ways, right and wrong.
        return page != 5 || (byWay[0].right > 0 && byWay[0].wrong > 0 && byWay[1].right > 0 &&
                             byWay[1].wrong > 0);
    }

    void chooseForm(int page, int form, bool fromList) {
        if (form == form_) {
            return;
        }
        if (fromList) {
            xsession::click(window_, places::kFormBoxPoint);
            const std::optional<QRect> list = xsession::findPopup(window_, kWaitMs);
            if (!list) {
                fail(QStringLiteral("the result-form list did not open"));
                return;
            }
            const int items = page == 4 ? 10 : 9;
            const int y = list->top() + int((form + 0.5) * list->height() / items);
            xsession::click(window_, {list->center().x(), y});
            // The list must be gone before typing starts, or the uncovered page repaints later.
            if (!xsession::popupGone(window_, kWaitMs)) {
                fail(QStringLiteral("the result-form list did not close"));
            }
            settled();
        } else {
            const int steps = form - form_;
            QStringList presses;
            for (int i = 0; i < std::abs(steps); ++i) {
                presses << (steps > 0 ? QStringLiteral("Page_Down") : QStringLiteral("Page_Up"));
            }
            xsession::keys(presses);
        }
        form_ = form;
    }

    void typeCells(int page, int form, const reference::Cells& values, bool tab) {
        const std::vector<int> cells = answers::cellsOfForm(form);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int k = cells[i];
            if (tab && i > 0) {
                xsession::keys({"Tab"});
            } else {
                xsession::click(window_, middle(places::gridCell(page, form, k)));
            }
            xsession::typeNumber(values[static_cast<std::size_t>(k)]);
        }
    }

    void submit(bool checkButton) {
        if (checkButton) {
            xsession::click(window_, middle(places::Check_Button));
        } else {
            xsession::keys({"Return"});
        }
    }

    QString describe(const Exercise& e, const Answer& a) const {
        QString s = QStringLiteral("page %1: A format %2").arg(e.page).arg(e.formatA);
        if (e.page == 2 || e.page == 4) {
            s += QStringLiteral(", B format %1").arg(e.formatB);
        }
        if (e.page == 5 || e.page == 7) {
            s += QStringLiteral(", kind %1").arg(e.kind);
        }
        if (a.button >= 0) {
            return s + QStringLiteral("; button %1").arg(a.button);
        }
        s += QStringLiteral("; form %1, cells").arg(a.form);
        for (int v : a.grid) {
            s += ' ' + QString::number(v);
        }
        return s + QStringLiteral(", value %1").arg(a.value);
    }

    bool answerOne(int page, const Exercise& e, const Answer& a, const Style& style,
                   bool meantRight, int n) {
        say(QStringLiteral("%1 -> meant %2").arg(describe(e, a), meantRight ? "right" : "wrong"));
        const QImage before = xsession::grab(window_);
        if (a.button >= 0) {
            // Page 7 and page 5's reasons by their number keys (a button's kind is its place in
            // the table); the picture buttons themselves are clicked by the other sessions' steps.
            xsession::keys({QString::number(a.button + 1)});
        } else if (page <= 4) {
            chooseForm(page, a.form, style.formFromList);
            typeCells(page, a.form, a.grid, style.tabBetweenCells);
            submit(style.checkButton);
        } else if (page == 5) {
            xsession::click(window_, middle(places::kValueField));
            xsession::typeNumber(a.value);
            submit(style.checkButton);
        } else { // page 6: det A first, then the adjugate
            xsession::click(window_, middle(places::kDeterminantField));
            xsession::typeNumber(a.value);
            typeCells(page, e.formatA, a.grid, false);
            submit(style.checkButton);
        }

        // Every evaluation changes a count in the score box, so a change there means it is done.
        const std::optional<QImage> after = changed(places::kScoreBox, before);
        const QString name = QStringLiteral("page%1_answer%2_%3")
                                 .arg(page)
                                 .arg(n + 1)
                                 .arg(meantRight ? "right" : "wrong");
        if (!after) {
            save(xsession::grab(window_), name);
            fail(QStringLiteral("page %1: the answer was not counted").arg(page));
            return false;
        }
        save(*after, name);
        const Verdict expected = meantRight ? Verdict::Right : Verdict::Wrong;
        const Verdict text = pixels::verdictText(*after, places::feedbackBand(page));
        const Verdict picture = pixels::verdictPicture(*after, places::kVerdictPicture);
        say(QStringLiteral("   verdict text %1, picture %2")
                .arg(pixels::nameOf(text), pixels::nameOf(picture)));
        if (text != expected || picture != expected) {
            fail(QStringLiteral("page %1: expected a %2 verdict")
                     .arg(page)
                     .arg(pixels::nameOf(expected)));
        }
        Tally& t = tallies_[static_cast<std::size_t>(page)];
        (meantRight ? t.right : t.wrong) += 1;
        if (!meantRight && t.wrong == 1) {
            showSolution(page);
        }
        return true;
    }

    // Ctrl+L after a wrong answer: the "Lösungsweg" window appears with content; its picture is
    // saved, then it is moved off the main window (it stays open and follows the next answers)
    // and the main window gets the keys again.
    void showSolution(int page) {
        xsession::keys({"ctrl+l"});
        std::optional<xsession::Window> solution =
            xsession::findNamedWindow(QStringLiteral("^Lösungsweg$"), QSize(100, 60), kWaitMs);
        if (!solution) {
            fail(QStringLiteral("page %1: Ctrl+L showed no worked solution").arg(page));
            return;
        }
        xsession::moveWindow(*solution, QPoint(0, 0));
        QThread::msleep(400);
        const QImage picture = xsession::grab(*solution);
        save(picture, QStringLiteral("page%1_solution").arg(page));
        if (picture.isNull() || uniform(picture)) {
            fail(QStringLiteral("page %1: the worked solution is empty").arg(page));
        }
        xsession::moveWindow(*solution, QPoint(0, window_.origin.y() + window_.size.height() + 40));
        xsession::focus(window_);
    }

    xsession::Window window_;
    reference::Generator generator_;
    QDir out_;
    int form_ = -1;
    int shots_ = 0;
    int failures_ = 0;
    std::array<Tally, 8> tallies_{};
};

// The replay is only worth something if its generator is the documented one.
bool generatorAsDocumented() {
    reference::Generator zero(0);
    reference::Generator one(1);
    return zero.next() == 38 && one.next() == 41;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <Korvina> <libfaketime.so> <screenshot directory>\n",
                     argv[0]);
        return 2;
    }
    if (!generatorAsDocumented()) {
        say("FAIL: the replayed generator does not give the documented first values");
        return 1;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString faketime = QString::fromLocal8Bit(argv[2]);
    QDir out(QString::fromLocal8Bit(argv[3]));
    out.mkpath(QStringLiteral("."));
    for (const QString& old : out.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        out.remove(old); // pictures of an earlier run would mix with this one's
    }

    QProcess korvina;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_PRELOAD", faketime);
    // The wall clock starts at the fixed time; the monotonic clock stays real for the event loop.
    env.insert("FAKETIME", fakeStart.toString(QStringLiteral("'@'yyyy-MM-dd HH:mm:ss")));
    env.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
    env.insert("TZ", "UTC");
    korvina.setProcessEnvironment(env);
    korvina.setProcessChannelMode(QProcess::ForwardedChannels);
    korvina.setWorkingDirectory(QFileInfo(program).absolutePath());
    korvina.start(program, {});
    if (!korvina.waitForStarted(10000)) {
        say("FAIL: Korvina did not start");
        return 1;
    }
    const std::optional<xsession::Window> window = xsession::findWindow(kMainWindowSize, 20000);
    if (!window) {
        say("FAIL: no Korvina window");
        return 1;
    }
    say(QStringLiteral("window 0x%1 at %2,%3, %4 x %5")
            .arg(window->id, 0, 16)
            .arg(window->origin.x())
            .arg(window->origin.y())
            .arg(window->size.width())
            .arg(window->size.height()));
    xsession::focus(*window);

    const auto seed = static_cast<std::uint32_t>(fakeStart.toSecsSinceEpoch());
    Learner learner(*window, seed, out);
    learner.save(learner.settled(), QStringLiteral("main_menu"));

    const std::optional<QImage> evaluationBefore =
        learner.openBy(places::Evaluation_Button, QStringLiteral("evaluation_before"));
    for (int page = 1; page <= 7; ++page) {
        learner.answerPage(page);
    }
    learner.reduceRows();
    const std::optional<QImage> evaluationAfter = learner.openBy(
        places::Evaluation_Button, QStringLiteral("evaluation_after"), QStringLiteral("alt+a"));
    learner.openBy(places::Info_Button, QStringLiteral("info_page"), QStringLiteral("alt+i"));
    learner.openBy(places::Hints_Button, QStringLiteral("hints_page"), QStringLiteral("alt+h"));
    if (evaluationBefore && evaluationAfter) {
        learner.checkEvaluation(*evaluationBefore, *evaluationAfter);
    }
    for (int page = 1; page <= 7; ++page) {
        const auto& t = learner.tallies()[static_cast<std::size_t>(page)];
        say(QStringLiteral("page %1: %2 right, %3 wrong").arg(page).arg(t.right).arg(t.wrong));
    }

    xsession::keys({"Escape"});
    if (!korvina.waitForFinished(10000)) {
        learner.fail(QStringLiteral("Korvina did not end on Escape"));
        korvina.kill();
        korvina.waitForFinished(2000);
    } else {
        say(QStringLiteral("Korvina ended with status %1").arg(korvina.exitCode()));
    }
    say(learner.failures() == 0 ? QStringLiteral("session passed")
                                : QStringLiteral("%1 checks failed").arg(learner.failures()));
    return learner.failures() == 0 ? 0 : 1;
}
