#include "codenumbers.h"
#include "windowtesting.h"

#include <QApplication>

namespace {

TEST(StartUp, MainMenuWithEverythingAtRest) {
    DialogDriver d;
    TrainerDlgTestAccess& dlg = d.inside();
    EXPECT_EQ(dlg.session.page(), Page::MainMenu);
    EXPECT_EQ(dlg.session.exercise().resultForm, ResultForm::None);
    EXPECT_TRUE(dlg.session.newExerciseDue());
    EXPECT_FALSE(dlg.session.feedbackShown());
    EXPECT_FALSE(dlg.controls.Form_Box.isVisible());
    EXPECT_FALSE(dlg.controls.Product_Form_Box.isVisible());
    EXPECT_FALSE(dlg.controls.Exit_Button.isVisible());
    EXPECT_EQ(existingGridCells(dlg), 0);
    for (int page = 0; page < 10; ++page) {
        EXPECT_EQ(dlg.session.scores().Right_Count[asPage(page)], 0.0);
        EXPECT_EQ(dlg.session.scores().Wrong_Count[asPage(page)], 0.0);
    }
    EXPECT_EQ(dlg.controls.Title_Edit.text(), "");
    EXPECT_EQ(dlg.controls.Instruction_Edit.text(), "");
    EXPECT_EQ(dlg.window().windowTitle(), QStringLiteral("Korvina"));
    EXPECT_EQ(dlg.window().size(), QSize(917, 629));
    EXPECT_FALSE(dlg.window().windowIcon().isNull());
}

TEST(StartUp, MainMenuShowsItsPicturesButNoHeader) {
    DialogDriver d;
    EXPECT_TRUE(allPixels(d, kHeaderPlace, kWhite));
    EXPECT_TRUE(showsPicture(d, 139, {180, 60, 680, 481}));
    EXPECT_TRUE(showsPicture(d, 103, kQuitPlace));
    for (const auto& b : kLeftButtons) {
        EXPECT_TRUE(showsPicture(d, b.normal, b.place));
    }
    for (const auto& b : kBottomButtons) {
        EXPECT_TRUE(showsPicture(d, b.normal, b.place));
    }
    d.openPage(1);
    EXPECT_TRUE(showsPicture(d, 140, kHeaderPlace));
}

TEST(StartUp, FormBoxIndexesAreTheFormCodes) {
    DialogDriver d;
    const char* formats[] = {"1x2-Matrix", "1x3-Matrix", "2x1-Matrix",
                             "2x2-Matrix", "2x3-Matrix", "3x1-Matrix",
                             "3x2-Matrix", "3x3-Matrix", "nicht definiert"};
    ASSERT_EQ(d->controls.Form_Box.count(), 9);
    ASSERT_EQ(d->controls.Product_Form_Box.count(), 10);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(d->controls.Form_Box.itemText(i), formats[i]);
        EXPECT_EQ(d->controls.Product_Form_Box.itemText(i), formats[i]);
    }
    EXPECT_EQ(d->controls.Product_Form_Box.itemText(boxIndexOf(ResultForm::Scalar)), "Skalar");
}

TEST(StartUp, TextFieldsNeverKeepTheFocus) {
    DialogDriver d;
    d.openPage(1);
    for (platform::EditField* field : {&d->controls.Title_Edit, &d->controls.Instruction_Edit}) {
        field->setFocus();
        EXPECT_FALSE(field->hasFocus());
        EXPECT_TRUE(d->controls.Focus_Sink.hasFocus());
        d.click({600, 25});
        EXPECT_FALSE(field->hasFocus());
        EXPECT_EQ(field->widget()->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(d->cursor().shape(), Qt::ArrowCursor);
}

TEST(StartUp, ControlsStandWhereTheTemplatePutsThem) {
    DialogDriver d;
    EXPECT_EQ(d->controls.Title_Edit.rect(), (platform::Rect{330, 11, 576, 33}));
    EXPECT_EQ(d->controls.Instruction_Edit.rect(), (platform::Rect{11, 50, 895, 23}));
    EXPECT_EQ(d->controls.Exit_Button.widget()->geometry(), QRect(360, 98, 125, 26));
    EXPECT_EQ(d->controls.Form_Box.widget()->geometry().topLeft(), QPoint(756, 76));
    EXPECT_EQ(d->controls.Form_Box.widget()->width(), 150);
    EXPECT_EQ(d->controls.Product_Form_Box.widget()->geometry().topLeft(), QPoint(756, 76));
    // Every control lies inside the client area that the painting assumes.
    for (QWidget* w : d->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(QRect(0, 0, 910, 616).contains(w->geometry())) << w->metaObject()->className();
    }
}

class WithoutPictureLibrary : public ::testing::Test {
  protected:
    QTemporaryDir empty;
    DialogDriver d{DialogDriver::kDefaultSeed, empty.path()};
};

TEST_F(WithoutPictureLibrary, ShowsOnlyTheErrorLineAndTheExitButton) {
    EXPECT_EQ(d->session.page(), Page::ResourceError);
    EXPECT_EQ(d->controls.Instruction_Edit.text(), Text(100, 0));
    EXPECT_EQ(d->controls.Title_Edit.text(), "");
    EXPECT_TRUE(d->controls.Exit_Button.isVisible());
    EXPECT_EQ(d->controls.Exit_Button.widget()->text(), QStringLiteral("terminate application"));
    EXPECT_FALSE(d->controls.Form_Box.isVisible());
    EXPECT_TRUE(allPixels(d, {0, 0, 917, 629}, kWhite)); // no picture, no board
}

TEST_F(WithoutPictureLibrary, ClicksAreIgnored) {
    for (int page : std::initializer_list<int>{1, 5, 101, 102, 103}) {
        d.openPage(page);
    }
    d.click(DialogDriver::Quit_Button);
    EXPECT_EQ(d->session.page(), Page::ResourceError);
    EXPECT_FALSE(d.ended());
}

TEST_F(WithoutPictureLibrary, TheButtonEndsTheProgram) {
    d.click({420, 110});
    EXPECT_TRUE(d.ended());
}

struct EndKey {
    Qt::Key key;
    platform::DialogResult result;
};

class WithoutPictureLibraryKeys : public ::testing::TestWithParam<EndKey> {};

TEST_P(WithoutPictureLibraryKeys, EndTheProgram) {
    QTemporaryDir empty;
    DialogDriver d{DialogDriver::kDefaultSeed, empty.path()};
    d.pressKey(GetParam().key);
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d->result(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Keys, WithoutPictureLibraryKeys,
                         ::testing::Values(EndKey{Qt::Key_Escape, platform::DialogResult::Cancel},
                                           EndKey{Qt::Key_Return, platform::DialogResult::Ok},
                                           EndKey{Qt::Key_Enter, platform::DialogResult::Ok}));

} // namespace
