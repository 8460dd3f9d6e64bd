/*
 * Drives the edit field, drop-down list, push button and focus sink inside a real, active window,
 * and compares what the wrappers report with the state of the Qt widgets beneath them. The fixture
 * sets up the window and the sink, and the tests then create their own controls in that window.
 * Input is simulated with QTest, so focus, clicks and key presses take the normal Qt route.
 * Repaints are counted through the window's paints counter once pending events have run.
 */
#include "controls.h"
#include "testwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using platform::DropDownList;
using platform::EditField;

namespace {

// The window is declared before the sink, so it is destroyed after it. Controls that are local to
// a test body are gone before both.
class Controls : public ::testing::Test {
  protected:
    void SetUp() override {
        sink.create(window, {740, 11, 18, 13}, 1001);
        window.initialise();
        window.activateWindow();
        // Widgets report focus only in an active window, and activation arrives asynchronously. A
        // fatal failure here makes gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    TestWindow window;
    platform::FocusSink sink;
};

TEST_F(Controls, FieldThatTakesNoFocusHandsItToTheSink) {
    EditField title;
    EditField::Style style;
    style.readOnly = true;
    style.takesFocus = false;
    title.create(window, {330, 11, 576, 32}, 1000, style);
    // The cell holds the focus first, so the later checks show that the title passes focus on to
    // the sink and doesn't simply leave it where it was.
    EditField cell;
    cell.create(window, {400, 200, 30, 20}, 20000, {});
    cell.setFocus();
    ASSERT_TRUE(cell.hasFocus());

    title.setFocus();
    EXPECT_FALSE(title.hasFocus());
    EXPECT_TRUE(sink.hasFocus());
    QTest::mouseClick(title.widget(), Qt::LeftButton);
    EXPECT_FALSE(title.hasFocus());
    EXPECT_EQ(title.widget()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(cell.widget()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Controls, DestroyedFieldIsGoneAndRequestsOneRepaint) {
    EditField cell;
    cell.create(window, {400, 200, 30, 20}, 20000, {});
    cell.setText("-12");
    EXPECT_EQ(cell.text(), "-12");
    EXPECT_EQ(cell.widget()->geometry(), QRect(400, 200, 30, 20));
    // Read just before destroying, so that paints from setting up the window and the field don't
    // count.
    const int before = window.paints;
    cell.destroy();
    // Destroying a field that is already gone must do no harm, and text() must then give an empty
    // string.
    cell.destroy();
    EXPECT_FALSE(cell.exists());
    EXPECT_EQ(cell.text(), "");
    QApplication::processEvents();
    EXPECT_EQ(window.paints, before + 1);
    EXPECT_TRUE(window.findChildren<QLineEdit*>().isEmpty());

    // The same object can be created again and starts empty, without the earlier "-12".
    cell.create(window, {400, 200, 30, 20}, 20000, {});
    EXPECT_TRUE(cell.exists());
    EXPECT_EQ(cell.text(), "");
}

TEST_F(Controls, SelectionIsClampedToTheText) {
    EditField cell;
    cell.create(window, {400, 200, 60, 20}, 20000, {});
    cell.setText("42");
    // With two characters, (16, 16) becomes (2, 2), which is a cursor at the end and no selection.
    // (0, 16) becomes (0, 2) and selects the whole text.
    cell.setSelection(16, 16);
    EXPECT_EQ(cell.widget()->cursorPosition(), 2);
    EXPECT_FALSE(cell.widget()->hasSelectedText());
    cell.setSelection(0, 16);
    EXPECT_EQ(cell.widget()->selectedText(), QStringLiteral("42"));
}

TEST_F(Controls, SortedListIndexesFollowTheSortedItems) {
    DropDownList box;
    box.create(window, {756, 76, 150, 340}, 1006, true);
    int changes = 0;
    box.onSelectionChanged([&] { ++changes; });
    const char* items[] = {"Skalar",     "1x2-Matrix",     "1x3-Matrix", "2x1-Matrix",
                           "2x2-Matrix", "2x3-Matrix",     "3x1-Matrix", "3x2-Matrix",
                           "3x3-Matrix", "nicht definiert"};
    for (const char* item : items) {
        box.addItem(item);
    }
    ASSERT_EQ(box.count(), 10);
    // A plain QComboBox selects its first item when one is added to an empty list. Here nothing
    // may be selected until the program or the user chooses.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.itemText(0), "1x2-Matrix");
    EXPECT_EQ(box.itemText(7), "3x3-Matrix");
    // The order ignores case: by character code "Skalar" would come before "nicht definiert",
    // because capitals precede small letters.
    EXPECT_EQ(box.itemText(8), "nicht definiert");
    EXPECT_EQ(box.itemText(9), "Skalar");

    box.setCurrentIndex(3);
    EXPECT_EQ(box.currentIndex(), 3);
    EXPECT_EQ(changes, 0); // the program's own choice is not reported
    // A choice made by the user is reported: the key moves the selection from 3 to 4 and calls the
    // handler once.
    QTest::keyClick(box.widget(), Qt::Key_Down);
    EXPECT_EQ(box.currentIndex(), 4);
    EXPECT_EQ(changes, 1);

    box.setVisible(false);
    EXPECT_FALSE(box.isVisible());
    box.setVisible(true);
    EXPECT_TRUE(box.isVisible());
}

TEST_F(Controls, UnsortedListKeepsTheOrderOfAdding) {
    DropDownList box;
    box.create(window, {0, 0, 100, 100}, 1, false);
    box.addItem("b");
    box.addItem("a");
    EXPECT_EQ(box.itemText(0), "b");
    // Index 7 is outside the two items, so nothing is selected.
    box.setCurrentIndex(7);
    EXPECT_EQ(box.currentIndex(), -1);
}

TEST_F(Controls, PushButtonReportsClicks) {
    platform::PushButton button;
    button.create(window, {360, 97, 124, 26}, 2, "terminate application");
    int clicks = 0;
    button.onClicked([&] { ++clicks; });
    EXPECT_EQ(button.widget()->text(), QStringLiteral("terminate application"));
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    button.setVisible(false);
    EXPECT_FALSE(button.isVisible());
}

} // namespace

namespace {

// A hidden control takes its font only when it is shown, and then as if it had taken it at once:
// the last font set wins, and the closed list box is as high as that font needs.
TEST_F(Controls, HiddenControlsTakeTheirLastFontWhenShown) {
    const platform::Font small({"Microsoft Sans Serif", 12, 0, 0, 400});
    const platform::Font large({"Verdana", 40, 0, 0, 400});
    DropDownList box;
    box.create(window, {40, 80, 200, 160}, 1010, false);
    box.addItem("3 x 3");
    box.setVisible(false);
    platform::PushButton button;
    button.create(window, {240, 60, 83, 16}, 1011, "terminate application");
    button.setVisible(false);

    // The box gets two fonts while hidden, with the large one first, so a font that wrongly stayed
    // in force would show in both pixel size and height.
    box.setFont(large);
    box.setFont(small);
    button.setFont(small);
    box.setVisible(true);
    button.setVisible(true);
    EXPECT_EQ(box.widget()->font().pixelSize(), small.qfont().pixelSize());
    EXPECT_EQ(button.widget()->font().pixelSize(), small.qfont().pixelSize());
    const int smallHeight = box.widget()->height();
    // The size hint follows the font, so this ties the closed height to the font and not to the
    // 160 given at creation.
    EXPECT_EQ(smallHeight, box.widget()->sizeHint().height());

    // Visible: at once.
    box.setFont(large);
    EXPECT_EQ(box.widget()->font().pixelSize(), large.qfont().pixelSize());
    EXPECT_GT(box.widget()->height(), smallHeight);

    // Hidden again: waits for the next showing, which takes it.
    box.setVisible(false);
    box.setFont(small);
    box.setVisible(true);
    EXPECT_EQ(box.widget()->height(), smallHeight);
}

} // namespace
