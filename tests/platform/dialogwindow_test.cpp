/*
 * Drives a platform::DialogWindow through TestWindow, whose overridden hooks count paints,
 * completions and first frames and record the keys and mouse points they receive. A test builds a
 * window, sends it synthetic input or requests, and compares what the hooks recorded. Repaints are
 * queued, so paint counts are compared only after processEvents() or flushRepaint() has had its
 * chance to run them. A QApplication must exist before a test body starts, as each one creates
 * widgets.
 */
#include "testwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using platform::DialogResult;
using platform::KeyMessage;

namespace {

TEST(CanvasScreenRatio, CanvasFollowsTheScreen) {
    TestWindow window;
    window.initialise();
    // The variable lets a run with a forced scale check against an outside number; without it the
    // window's own ratio is the yardstick.
    const double expected = qEnvironmentVariableIsSet("KORVINA_EXPECT_RATIO")
                                ? qEnvironmentVariable("KORVINA_EXPECT_RATIO").toDouble()
                                : window.devicePixelRatioF();
    EXPECT_EQ(window.canvasPixelRatio(), expected);
    // QSize times a double rounds each side: at ratio 1.5 the canvas is 1376 x 944, while the
    // widget itself stays 917 x 629.
    EXPECT_EQ(window.canvas().size(), QSize(917, 629) * expected);
    EXPECT_EQ(window.size(), QSize(917, 629));
}

TEST(DialogFrame, FixedSizeMinimisableNotMaximisable) {
    TestWindow window;
    // Equal minimum and maximum fix the size. No initialise() has run, so construction alone must
    // establish this and the flags.
    EXPECT_EQ(window.minimumSize(), QSize(917, 629));
    EXPECT_EQ(window.maximumSize(), QSize(917, 629));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Test"));
}

TEST(Repaint, FirstPageIsPaintedOnceByTheFirstPaintEvent) {
    TestWindow window;
    window.initialise();
    EXPECT_EQ(window.paints, 0); // the map does not wait for it
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    EXPECT_EQ(window.paints, 1);
    EXPECT_FALSE(window.isRepaintPending());
    // A second round of events shows that the first paint did not queue another.
    QApplication::processEvents();
    EXPECT_EQ(window.paints, 1);
}

TEST(Repaint, RequestsAreMergedIntoOneQueuedPaint) {
    TestWindow window;
    window.initialise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    ASSERT_EQ(window.paints, 1);
    window.requestFullRepaint();
    window.requestFullRepaint();
    window.requestFullRepaint();
    EXPECT_EQ(window.paints, 1); // not within the current handler
    QApplication::processEvents();
    EXPECT_EQ(window.paints, 2);
    QApplication::processEvents();
    EXPECT_EQ(window.paints, 2);

    window.requestFullRepaint();
    // The flush paints at once and must also use up the queued request, or the following
    // processEvents() would raise the count to 4.
    window.flushRepaint();
    EXPECT_EQ(window.paints, 3);
    QApplication::processEvents();
    EXPECT_EQ(window.paints, 3);
}

// The window completes itself once, before the first input however early that comes, or when the
// program asks; its first frame alone does not.
TEST(Completion, WaitsUntilItIsNeeded) {
    TestWindow window;
    window.initialise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Gives timers and late events time to run, so that a completion merely delayed after the
    // first frame would show up.
    QTest::qWait(50);
    QApplication::processEvents();
    EXPECT_EQ(window.firstFrames, 1);
    EXPECT_FALSE(window.isComplete());
    window.completeWindow();
    // The repeated call must do nothing: completions stays at 1.
    window.completeWindow();
    EXPECT_EQ(window.completions, 1);
}

// One kind of input for the parametrised test. The name becomes the test's suffix, so it must be
// unique and alphanumeric; send is a plain function pointer, so its lambdas cannot capture.
struct EarlyInput {
    const char* name;
    void (*send)(QWidget&);
};

class CompletionBeforeInput : public ::testing::TestWithParam<EarlyInput> {};

TEST_P(CompletionBeforeInput, ComesFirst) {
    TestWindow window;
    window.initialise();
    // Rules out that initialise() itself completes the window, which would make the check after
    // the input meaningless.
    ASSERT_EQ(window.completions, 0);
    // Sent before waiting for exposure, so the input can arrive ahead of the first frame.
    GetParam().send(window);
    // TestWindow sets this when its first input hook runs, and only if completions is exactly 1 at
    // that moment.
    EXPECT_TRUE(window.completeAtFirstInput);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    EXPECT_EQ(window.completions, 1);
    EXPECT_EQ(window.firstFrames, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CompletionBeforeInput,
    ::testing::Values(EarlyInput{"Press",
                                 [](QWidget& w) {
                                     QTest::mousePress(&w, Qt::LeftButton, {}, {20, 20});
                                 }},
                      EarlyInput{"Release",
                                 [](QWidget& w) {
                                     // A release with no press before it must trigger completion
                                     // just as well.
                                     QTest::mouseRelease(&w, Qt::LeftButton, {}, {20, 20});
                                 }},
                      EarlyInput{"Key", [](QWidget& w) { QTest::keyPress(&w, Qt::Key_A); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Repaint, RestoringFromMinimisedRepaints) {
    TestWindow window;
    window.initialise();
    window.setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    // Taken after the minimising has settled, so the difference below counts only what restoring
    // causes.
    const int before = window.paints;
    window.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_EQ(window.paints, before + 1);
}

TEST(Mouse, LeftButtonReachesTheHooksInClientCoordinates) {
    TestWindow window;
    window.initialise();
    // Press and release use different points, so a hook given the other event's position would be
    // noticed.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(12, 615));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(909, 34));
    // Must leave no trace: both lists still hold one entry afterwards.
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(50, 50));
    ASSERT_EQ(window.presses.size(), 1u);
    ASSERT_EQ(window.releases.size(), 1u);
    EXPECT_EQ(window.presses[0], (platform::Point{12, 615}));
    EXPECT_EQ(window.releases[0], (platform::Point{909, 34}));
}

// Gives each test a fresh window with one line edit in it. The edit is created before initialise()
// and belongs to the window, which deletes it.
class KeyHook : public ::testing::Test {
  protected:
    void SetUp() override {
        edit = new QLineEdit(&window);
        window.initialise();
    }
    TestWindow window;
    QLineEdit* edit = nullptr;
};

TEST_F(KeyHook, SeesEveryKeyOfAChildOnceBeforeTheChild) {
    QTest::keyClick(edit, Qt::Key_A);
    // One click is a press and a release. More than two entries would mean that a key was reported
    // again on its way from child to parent.
    ASSERT_EQ(window.keys.size(), 2u);
    EXPECT_EQ(window.keys[0].kind, KeyMessage::Kind::Down);
    EXPECT_EQ(window.keys[1].kind, KeyMessage::Kind::Up);
    EXPECT_EQ(window.keys[0].key, Qt::Key_A);
    EXPECT_EQ(edit->text(), QStringLiteral("a"));

    // The hook now returns true for B: both its events are still recorded, making four, but the
    // edit never receives the letter.
    window.consumeKey = Qt::Key_B;
    QTest::keyClick(edit, Qt::Key_B);
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    EXPECT_EQ(window.keys.size(), 4u);
    EXPECT_FALSE(window.hasEnded());
}

TEST_F(KeyHook, HeldKeyRepeatsOnlyItsKeyDown) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier, {}, true);
    // A held key can deliver releases marked as auto-repeat between its presses; these must not
    // reach the hook as Up.
    QKeyEvent repeatedUp(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier, {}, true);
    QApplication::sendEvent(edit, &down);
    QApplication::sendEvent(edit, &repeatedUp);
    ASSERT_EQ(window.keys.size(), 1u);
    EXPECT_TRUE(window.keys[0].autoRepeat);
}

TEST_F(KeyHook, KeysOfOtherWindowsAreNotSeen) {
    // Without a parent this edit is a window of its own. Escape is used because it would end the
    // dialog if the hook's window took it.
    QLineEdit other;
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_TRUE(window.keys.empty());
    EXPECT_FALSE(window.hasEnded());
}

struct EndKeyCase {
    Qt::Key key;
    DialogResult result;
};

class StandardDialogKeys : public ::testing::TestWithParam<EndKeyCase> {};

TEST_P(StandardDialogKeys, KeysTheHookLetsThroughEndTheDialog) {
    // Once with the key sent to a line edit, which handles Return itself, and once to the window.
    // Each pass needs a new window, as the previous one has already ended.
    for (bool inChild : {true, false}) {
        TestWindow window;
        auto* edit = new QLineEdit(&window);
        window.initialise();
        // The cast gives both branches a common type; QLineEdit* and TestWindow* have none.
        QTest::keyClick(inChild ? static_cast<QWidget*>(edit) : &window, GetParam().key);
        EXPECT_TRUE(window.hasEnded());
        EXPECT_EQ(window.result(), GetParam().result);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_P(StandardDialogKeys, AConsumedKeyDoesNotEndTheDialog) {
    TestWindow window;
    window.consumeKey = GetParam().key;
    window.initialise();
    QTest::keyClick(&window, GetParam().key);
    EXPECT_FALSE(window.hasEnded());
}

// Return is the main key and Enter the one on the number pad; Qt reports them as different keys,
// so both are listed.
INSTANTIATE_TEST_SUITE_P(EndKeys, StandardDialogKeys,
                         ::testing::Values(EndKeyCase{Qt::Key_Escape, DialogResult::Cancel},
                                           EndKeyCase{Qt::Key_Return, DialogResult::Ok},
                                           EndKeyCase{Qt::Key_Enter, DialogResult::Ok}));

TEST(DialogEnd, ClosingTheWindowCancelsAndExecReturns) {
    TestWindow window;
    // Queued, so that the close runs inside the event loop of exec() and not before it. If closing
    // did not end that loop, the test would hang here.
    QMetaObject::invokeMethod(
        &window, [&window] { window.close(); }, Qt::QueuedConnection);
    EXPECT_EQ(window.exec(), DialogResult::Cancel);
    EXPECT_TRUE(window.hasEnded());
}

TEST(DialogEnd, TabMovesBetweenChildFieldsInCreationOrder) {
    TestWindow window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    window.initialise();
    window.activateWindow();
    // hasFocus() is true only in the active window, so the Tab check means nothing until
    // activation has arrived.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_FALSE(window.hasEnded());
}

} // namespace
