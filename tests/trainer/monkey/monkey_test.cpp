// A random learner on the real window: presses, releases, keys, typing, long pastes and form
// choices across every page, from fixed seeds. After every single event the tallies must tell
// the truth: a page's right and wrong counts grow together by at most one, only on the page
// shown, only for an event that evaluates there, and the feedback is up after each counted
// answer. A window that ends (Escape, Enter where nothing consumes it, the quit button) is
// replaced by a new one and the run goes on.

#include "codenumbers.h"
#include "dialogdriver.h"
#include "modes/pagerules.h"
#include "monkeyevents.h"
#include "picturelibrary.h"
#include "window/trainerdlg.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#ifndef KORVINA_MONKEY_DEFAULT_EVENTS
#define KORVINA_MONKEY_DEFAULT_EVENTS 100000
#endif

namespace {

using monkey::Action;
using monkey::Event;
using platform::hits;
using platform::Point;
namespace places = monkey::places;

constexpr std::uint32_t kMonkeySeed = 0x4b6f7276;

// Takes the links of the information page instead of the desktop, so no browser opens.
class LinkRecorder : public QObject {
    Q_OBJECT
  public:
    std::vector<QUrl> urls;
  public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

long environmentNumber(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

bool checkButtonShown(const TrainerDlgTestAccess& d) {
    return isCheckButtonShown(d.session.page(), d.session.exercise().detKind);
}

// Whether a release at p, with the last press where the window recorded it, is a counted
// answer: the check button where it is shown, or an answer button of page 5 or 7. On the
// row-reduction page the check button is a step, counted only when it was the last of the
// exercise, which the monkey cannot foresee.
bool releaseAnswers(const TrainerDlgTestAccess& d, Point p) {
    const Point pressed = d.pressPoint();
    if (checkButtonShown(d) && isEnginePage(d.session.page()) &&
        hits(places::Check_Button, pressed) && hits(places::Check_Button, p)) {
        return true;
    }
    int buttons = 0;
    if (isButtonExercise(d.session.page(), d.session.exercise().detKind)) {
        buttons = places::kDeterminantButtonCount;
    } else if (d.session.page() == Page::Special) {
        buttons = places::kAnswerButtonCount;
    }
    for (int i = 0; i < buttons; ++i) {
        if (hits(places::answerButton(i), pressed) && hits(places::answerButton(i), p)) {
            return true;
        }
    }
    return false;
}

// The answer buttons the page shows (page 5 with a reason to name, page 7), 0 elsewhere.
int answerButtonsShown(const TrainerDlgTestAccess& d) {
    if (isButtonExercise(d.session.page(), d.session.exercise().detKind)) {
        return places::kDeterminantButtonCount;
    }
    return d.session.page() == Page::Special ? places::kAnswerButtonCount : 0;
}

// The answer button a plain digit key stands for on this page, or -1.
int digitButton(const TrainerDlgTestAccess& d, int key) {
    const int index = key - Qt::Key_1;
    return index >= 0 && index < answerButtonsShown(d) ? index : -1;
}

// Where digits answer, text is typed and checked key by key: each digit is an answer.
std::vector<Event> keyByKey(const TrainerDlgTestAccess& d, const Event& event) {
    std::vector<Event> steps{event};
    if (event.action == Action::Type && answerButtonsShown(d) > 0) {
        steps.clear();
        for (const char c : event.text) {
            Event one = event;
            one.text = std::string(1, c);
            steps.push_back(one);
        }
    }
    return steps;
}

Point centreOfButton(int index) {
    const platform::Rect r = places::answerButton(index);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

bool enterAnswers(const TrainerDlgTestAccess& d) {
    return checkButtonShown(d) && isEnginePage(d.session.page());
}

// Where a step or "Ziel erreicht" may finish an exercise, or not; on page 9 the check counts
// only cells it can read, which random typing seldom leaves.
bool mayFinishRowReduction(const TrainerDlgTestAccess& d) {
    return d.session.page() == Page::Gauss || d.session.page() == Page::Prozesse;
}

// The verdict of the answer just counted on `page`.
bool lastVerdict(const TrainerDlgTestAccess& d, Page page) {
    if (page == Page::Gauss) {
        const auto& finished = d.gaussPage.model().lastFinished();
        return finished && finished->right;
    }
    if (page == Page::Prozesse) {
        const auto& answered = d.prozessePage.model().lastAnswered();
        return answered && answered->right();
    }
    return d.session.lastExercise().answerRight;
}

// How many evaluations an event must cause: exactly none, exactly one, or (when a child widget
// takes the release and may or may not pass it on) none or one.
enum class Expect { None, One, NoneOrOne };

struct Tallies {
    PageCounts right{};
    PageCounts wrong{};
};

Tallies talliesOf(const TrainerDlgTestAccess& d) {
    return {d.session.scores().Right_Count, d.session.scores().Wrong_Count};
}

::testing::AssertionResult countedTruthfully(const TrainerDlgTestAccess& d, Page pageBefore,
                                             const Tallies& before, Expect expect) {
    const Tallies after = talliesOf(d);
    int evaluations = 0;
    for (int code = 0; code < Scores::kSlots; ++code) {
        const Page page = asPage(code);
        const double right = after.right[page] - before.right[page];
        const double wrong = after.wrong[page] - before.wrong[page];
        if (right == 0.0 && wrong == 0.0) {
            continue;
        }
        const bool oneVerdict = (right == 1.0 && wrong == 0.0) || (right == 0.0 && wrong == 1.0);
        if (page != pageBefore || !oneVerdict) {
            return ::testing::AssertionFailure()
                   << "page " << page << " counted right +" << right << ", wrong +" << wrong
                   << " while page " << pageBefore << " was shown";
        }
        if ((right == 1.0) != lastVerdict(d, page)) {
            return ::testing::AssertionFailure()
                   << "page " << page << " counted the verdict the other way round";
        }
        ++evaluations;
    }
    const bool feedbackShown = pageBefore == Page::Gauss ? d.gaussPage.model().feedback().outcome ==
                                                               gausspage::Outcome::GoalReached
                               : pageBefore == Page::Prozesse ? d.prozessePage.model().answered()
                                                              : d.session.feedbackShown();
    if (evaluations == 1 && (!feedbackShown || d.session.page() != pageBefore)) {
        return ::testing::AssertionFailure() << "an answer was counted but no feedback shown";
    }
    if (expect == Expect::None && evaluations != 0) {
        return ::testing::AssertionFailure() << "counted an answer nobody gave";
    }
    if (expect == Expect::One && evaluations != 1) {
        return ::testing::AssertionFailure() << "the answer was not counted";
    }
    if (!d.hasEnded() && isExercisePage(d.session.page()) && d.session.newExerciseDue()) {
        return ::testing::AssertionFailure() << "page " << d.session.page() << " has no exercise";
    }
    return ::testing::AssertionSuccess();
}

// Applies events to one window at a time, as the driver does, but keeps the mouse grab in view:
// a release goes to whatever took the press.
class Monkey {
  public:
    // pictureDirectory: where the windows with pictures find the library; empty for the
    // program's own directory.
    explicit Monkey(monkey::Generator& generator, QString pictureDirectory = {})
        : generator_(generator), pictureDirectory_(std::move(pictureDirectory)) {
        startOver();
    }

    TrainerDlgTestAccess& dialog() { return driver_->inside(); }
    int windows() const { return windows_; }

    // Applies the event and says how many evaluations it must cause.
    Expect apply(const Event& e) {
        TrainerDlgTestAccess& d = dialog();
        const bool onRowReduction = mayFinishRowReduction(d);
        Expect expect = Expect::None;
        switch (e.action) {
        case Action::Press:
            mouse(e.at, true);
            break;
        case Action::Release: {
            const bool answers = releaseAnswers(d, e.at);
            const bool toWindow = mouse(e.at, false);
            expect = !answers ? Expect::None : toWindow ? Expect::One : Expect::NoneOrOne;
            break;
        }
        case Action::KeyClick:
            if ((e.key == Qt::Key_Return || e.key == Qt::Key_Enter) && enterAnswers(d)) {
                expect = Expect::One;
            }
            // A digit presses and releases the answer button of its place.
            if (digitButton(d, e.key) >= 0) {
                expect = Expect::One;
            }
            driver_->pressKey(static_cast<Qt::Key>(e.key));
            break;
        case Action::KeyDown:
            driver_->keyDown(static_cast<Qt::Key>(e.key));
            break;
        case Action::KeyUp: {
            // A digit let go is a release on its button: it answers when the press was there.
            const int button = digitButton(d, e.key);
            if (button >= 0 && releaseAnswers(d, centreOfButton(button))) {
                expect = Expect::One;
            }
            driver_->keyUp(static_cast<Qt::Key>(e.key));
            break;
        }
        case Action::Type:
            // Split by the caller where digits answer; one character left here is one key.
            if (e.text.size() == 1 && digitButton(d, e.text[0]) >= 0) {
                expect = Expect::One;
            }
            if (d.controls.Grid_Cell[e.index].exists()) {
                d.controls.Grid_Cell[e.index].setFocus();
            }
            type(QString::fromStdString(e.text));
            break;
        case Action::Paste:
            paste(e);
            break;
        case Action::ChooseForm:
            for (platform::DropDownList* box :
                 {&d.controls.Form_Box, &d.controls.Product_Form_Box}) {
                if (box->isVisible() && box->count() > 0) {
                    driver_->choose(*box, e.index % box->count());
                    break;
                }
            }
            break;
        }
        if (expect == Expect::None && onRowReduction && e.action != Action::Press) {
            expect = Expect::NoneOrOne;
        }
        // A box's list that a click opened is closed again, as a click elsewhere would.
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        driver_->flush();
        return expect;
    }

    // A fresh window after the last one ended; now and then one without its pictures, which
    // shows the error page.
    void startOver() {
        driver_.reset();
        pressTarget_ = nullptr;
        const bool withPictures = windows_ % 10 != 9;
        driver_ = std::make_unique<DialogDriver>(
            windows_ == 0 ? DialogDriver::kDefaultSeed : generator_.draw(),
            withPictures ? pictureDirectory_ : noPictures_.path());
        ++windows_;
    }

    int pastesLanded() const { return pastesLanded_; }

  private:
    QWidget* keyTarget() {
        QWidget* focus = QApplication::focusWidget();
        QWidget* window = &dialog().window();
        return focus && (focus == window || window->isAncestorOf(focus)) ? focus : window;
    }

    // Key by key to whatever has the focus, each key with its own code, as a keyboard sends
    // them (QTest's typing knows no umlauts).
    void type(const QString& text) {
        for (const QChar c : text) {
            const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, keyTarget(), key, QString(c), Qt::NoModifier);
        }
    }

    // Returns whether the window itself (not a child) received the event.
    bool mouse(Point p, bool down) {
        QWidget* window = &dialog().window();
        QWidget* target = down ? nullptr : pressTarget_.data();
        if (!target) {
            QWidget* child = window->childAt(QPoint(p.x, p.y));
            target = child ? child : window;
        }
        const QPoint at = target->mapFrom(window, QPoint(p.x, p.y));
        if (down) {
            pressTarget_ = target;
            QTest::mousePress(target, Qt::LeftButton, {}, at);
        } else {
            pressTarget_ = nullptr;
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        }
        return target == window;
    }

    // Through the clipboard and Ctrl+V, as a learner pastes: the field keeps what fits. Pastes
    // are rare, so one goes into some cell of the grid if there is any.
    void paste(const Event& e) {
        QWidget* target = keyTarget();
        for (int k = 0; k < 10; ++k) {
            platform::EditField& cell = dialog().controls.Grid_Cell[(e.index + k) % 10];
            if (cell.exists()) {
                cell.setFocus();
                target = cell.widget();
                break;
            }
        }
        QApplication::clipboard()->setText(QString::fromStdString(e.text));
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        if (auto* edit = qobject_cast<QLineEdit*>(target); edit && edit->text().size() > 1000) {
            ++pastesLanded_;
        }
    }

    monkey::Generator& generator_;
    QString pictureDirectory_;
    QTemporaryDir noPictures_;
    std::unique_ptr<DialogDriver> driver_;
    QPointer<QWidget> pressTarget_;
    int windows_ = 0;
    int pastesLanded_ = 0;
};

// Applies one generated event, key by key where digits answer, and checks after each step that
// the counters tell the truth.
::testing::AssertionResult applyCounted(Monkey& monkey, const Event& event) {
    TrainerDlgTestAccess& d = monkey.dialog();
    for (const Event& step : keyByKey(d, event)) {
        const Page page = d.session.page();
        const Tallies before = talliesOf(d);
        const Expect expect = monkey.apply(step);
        ::testing::AssertionResult counted = countedTruthfully(d, page, before, expect);
        if (!counted) {
            return counted << " (" << monkey::describe(event) << ") on page " << page;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Monkey, EveryEvaluationIsCountedOnceOnItsOwnPage) {
    LinkRecorder links;
    for (const char* scheme : {"http", "https", "mailto"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "open");
    }

    const long events = environmentNumber("KORVINA_MONKEY_EVENTS", KORVINA_MONKEY_DEFAULT_EVENTS);
    const auto seed =
        static_cast<std::uint32_t>(environmentNumber("KORVINA_MONKEY_SEED", kMonkeySeed));
    monkey::Generator generator(seed);
    Monkey monkey(generator);
    std::array<long, 10> evaluations{};

    for (long i = 0; i < events; ++i) {
        const Event event = generator.next();
        TrainerDlgTestAccess& d = monkey.dialog();
        const Tallies before = talliesOf(d);
        ASSERT_TRUE(applyCounted(monkey, event)) << "event " << i << ", seed " << seed;
        for (int p = 0; p < 10; ++p) {
            evaluations[p] += static_cast<long>(
                d.session.scores().Right_Count[asPage(p)] - before.right[asPage(p)] +
                d.session.scores().Wrong_Count[asPage(p)] - before.wrong[asPage(p)]);
        }
        if (d.hasEnded()) {
            monkey.startOver();
            const Tallies fresh = talliesOf(monkey.dialog());
            ASSERT_EQ(fresh.right, Tallies{}.right) << "a new window starts with no answers";
            ASSERT_EQ(fresh.wrong, Tallies{}.wrong) << "a new window starts with no answers";
        }
    }

    for (const char* scheme : {"http", "https", "mailto"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    std::string summary = "windows " + std::to_string(monkey.windows()) + ", evaluations";
    for (int p = number(Page::Transpose); p <= number(kLastExercisePage); ++p) {
        summary += " " + std::to_string(evaluations[p]);
    }
    summary += ", links " + std::to_string(links.urls.size()) + ", long pastes landed " +
               std::to_string(monkey.pastesLanded());
    RecordProperty("summary", summary);
    std::printf("%s\n", summary.c_str());

    // The run is only worth something if it reached every page's answers and the links.
    if (events >= 10000) {
        // A random learner never finishes a row reduction; it only has to do no harm there.
        for (int p = number(Page::Transpose); p <= number(kLastEnginePage); ++p) {
            EXPECT_GT(evaluations[p], 0) << "no answer was given on page " << p;
        }
        EXPECT_GT(monkey.windows(), 1);
        EXPECT_FALSE(links.urls.empty());
    }
    for (const QUrl& url : links.urls) {
        EXPECT_TRUE(url.scheme() == "https" || url.scheme() == "http" || url.scheme() == "mailto")
            << url.toString().toStdString();
    }
}

// The session goes on while the picture library is cut short underneath it, as an interrupted
// copy or a full disk leaves it, and later made whole again. Every picture is bound afresh, so
// without a check of the file the next picture drawn would end the program with SIGBUS.
TEST(Monkey, GoesOnWhileThePictureLibraryIsCutShort) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString library = QDir(folder.path()).filePath(QStringLiteral("libbildwerk.so"));
    QFile built(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libbildwerk.so")));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    ASSERT_GT(whole.size(), 8192);
    LinkRecorder links;
    for (const char* scheme : {"http", "https", "mailto"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "open");
    }

    // From event `at` on, the library holds this many of its bytes; all but the whole file cut a
    // loaded segment.
    struct Stage {
        double at; // share of the run
        qsizetype length;
    };
    const Stage stages[] = {
        {0.0, whole.size()}, {0.2, whole.size() / 2},     {0.4, whole.size()},
        {0.6, 4096},         {0.7, whole.size() * 3 / 4}, {0.8, 0},
        {0.9, whole.size()},
    };
    const long events =
        environmentNumber("KORVINA_MONKEY_EVENTS", KORVINA_MONKEY_DEFAULT_EVENTS) / 10;
    const auto seed =
        static_cast<std::uint32_t>(environmentNumber("KORVINA_MONKEY_SEED", kMonkeySeed)) + 1;
    const auto writeLibrary = [&](qsizetype length) {
        QFile file(library);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(whole.left(length)) == length;
    };
    ASSERT_TRUE(writeLibrary(whole.size()));

    monkey::Generator generator(seed);
    Monkey monkey(generator, folder.path());
    std::size_t stage = 0;
    long withoutPictures = 0;
    for (long i = 0; i < events; ++i) {
        if (stage + 1 < std::size(stages) &&
            i >= static_cast<long>(stages[stage + 1].at * events)) {
            ++stage;
            ASSERT_TRUE(writeLibrary(stages[stage].length));
            const bool intact = stages[stage].length == whole.size();
            // Asked apart from the window, which may be one started without pictures.
            ASSERT_EQ(platform::PictureLibrary(folder.path()).isAvailable(), intact)
                << "event " << i;
        }
        const Event event = generator.next();
        TrainerDlgTestAccess& d = monkey.dialog();
        ASSERT_TRUE(applyCounted(monkey, event)) << "event " << i << ", seed " << seed;
        withoutPictures += stages[stage].length != whole.size() ? 1 : 0;
        if (d.hasEnded()) {
            monkey.startOver();
        }
    }
    for (const char* scheme : {"http", "https", "mailto"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    EXPECT_GT(withoutPictures, events / 3);
}

} // namespace

#include "monkey_test.moc"
