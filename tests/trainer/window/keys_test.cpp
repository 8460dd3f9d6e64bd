// The window's keys through the real dialog: each Alt key against a click on its button, the
// modified keys that must do nothing, and Page Up / Page Down on a focused result-form box.

#include "codenumbers.h"
#include "windowtesting.h"

#include <QTemporaryDir>

#include <string>

namespace {

struct PageKey {
    Page page;
    Qt::Key key;
};

constexpr PageKey kPageKeys[] = {
    {Page::Transpose, Qt::Key_1}, {Page::Sum, Qt::Key_2},         {Page::Scalar, Qt::Key_3},
    {Page::Product, Qt::Key_4},   {Page::Determinant, Qt::Key_5}, {Page::Inverse, Qt::Key_6},
    {Page::Special, Qt::Key_7},   {Page::Evaluation, Qt::Key_A},  {Page::Info, Qt::Key_I},
    {Page::Hints, Qt::Key_H},     {Page::Gauss, Qt::Key_8},
};

struct Outcome {
    Page page;
    Cells exercise;
    QImage canvas;
};

// The engine is one for the process, so each way runs on a fresh window of its own in turn.
Outcome openFrom(Page start, Page target, bool byKey) {
    DialogDriver d;
    if (start != Page::MainMenu) {
        d.openPage(start);
    }
    if (byKey) {
        for (const PageKey& k : kPageKeys) {
            if (k.page == target) {
                d.pressKey(k.key, Qt::AltModifier);
            }
        }
    } else {
        d.openPage(target);
    }
    return {d->session.page(), d->session.exercise().matrixA, d->canvas().copy()};
}

// From every page to every page, once by a click and once by the Alt key, with the same engine
// sequence: the same page, the same exercise and the same picture.
TEST(AltKeys, OpenEachPageExactlyAsItsButtonDoes) {
    constexpr Page kStarts[] = {Page::MainMenu, Page::Transpose, Page::Special, Page::Info};
    for (const Page start : kStarts) {
        for (const PageKey& target : kPageKeys) {
            SCOPED_TRACE("from page " + std::to_string(number(start)) + " to page " +
                         std::to_string(number(target.page)));
            const Outcome byClick = openFrom(start, target.page, false);
            const Outcome byKey = openFrom(start, target.page, true);
            EXPECT_EQ(byKey.page, byClick.page);
            EXPECT_EQ(byKey.exercise, byClick.exercise);
            EXPECT_TRUE(sameCanvas(byKey.canvas, byClick.canvas));
        }
    }
}

TEST(AltKeys, DoNothingOnTheirOwnPageOrTheErrorPage) {
    for (const PageKey& own : kPageKeys) {
        DialogDriver d;
        d.openPage(own.page);
        const Cells exercise = d->session.exercise().matrixA;
        const QImage before = d->canvas().copy();
        d.pressKey(own.key, Qt::AltModifier);
        EXPECT_EQ(d->session.page(), own.page);
        EXPECT_EQ(d->session.exercise().matrixA, exercise)
            << "no new exercise on page " << own.page;
        EXPECT_TRUE(sameCanvas(d->canvas(), before)) << "page " << own.page;
    }

    QTemporaryDir empty;
    DialogDriver d{DialogDriver::kDefaultSeed, empty.path()};
    const QImage before = d->canvas().copy();
    for (const PageKey& key : kPageKeys) {
        d.pressKey(key.key, Qt::AltModifier);
    }
    EXPECT_EQ(d->session.page(), Page::ResourceError);
    EXPECT_TRUE(sameCanvas(d->canvas(), before));
    EXPECT_FALSE(d.ended());
}

// A modified Enter is not Enter: it neither checks an answer nor ends the program.
TEST(ModifiedKeys, EnterWithAModifierDoesNothing) {
    constexpr Qt::KeyboardModifiers kModifiers[] = {Qt::AltModifier, Qt::ControlModifier,
                                                    Qt::ShiftModifier};
    for (Qt::KeyboardModifiers modifiers : kModifiers) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            DialogDriver d;
            d.openPage(Page::Transpose);
            d.pressKey(key, modifiers);
            EXPECT_FALSE(d->session.feedbackShown());
            EXPECT_EQ(d->session.scores().Wrong_Count[Page::Transpose], 0.0);

            d.openPage(Page::Evaluation);
            d.pressKey(key, modifiers);
            EXPECT_FALSE(d.ended()) << "evaluation page";
        }
    }
    QTemporaryDir empty;
    DialogDriver error{DialogDriver::kDefaultSeed, empty.path()};
    error.pressKey(Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(error.ended()) << "error page";
    error.pressKey(Qt::Key_Return);
    EXPECT_TRUE(error.ended()) << "the plain key still ends it there";
}

// One press moves one item, whether the window or the closed box has the focus; with a
// modifier it moves none.
TEST(ModifiedKeys, PageKeysMoveTheResultFormByOne) {
    struct Case {
        const char* name;
        bool boxFocused;
        Qt::KeyboardModifiers modifiers;
        int expectedForm;
    };
    const Case cases[] = {
        {"window focused", false, Qt::NoModifier, 2},
        {"box focused", true, Qt::NoModifier, 2},
        {"box focused, Alt", true, Qt::AltModifier, 1},
        {"window focused, Shift", false, Qt::ShiftModifier, 1},
    };
    for (const Case& c : cases) {
        DialogDriver d;
        d.openPage(Page::Sum);
        d.choose(d->controls.Form_Box, 1); // as a learner picks it with the mouse
        if (c.boxFocused) {
            d->controls.Form_Box.widget()->setFocus();
        }
        d.pressKey(Qt::Key_PageDown, c.modifiers);
        EXPECT_EQ(d->session.exercise().resultForm, asForm(c.expectedForm)) << c.name;
        EXPECT_EQ(d->controls.Form_Box.currentIndex(), c.expectedForm) << c.name;
        d.pressKey(Qt::Key_PageUp, c.modifiers);
        EXPECT_EQ(d->session.exercise().resultForm, ResultForm::Matrix1x3) << c.name;
        EXPECT_EQ(d->controls.Form_Box.currentIndex(), 1) << c.name;
    }
}

} // namespace
