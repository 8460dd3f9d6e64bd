/*
 * Drives the dialog with mouse and key events and compares the page, exercise, pictures and fields
 * that result. Parameterised tests run over tables of buttons, form boxes and Enter outcomes, and
 * a fresh DialogDriver is built for each starting page, so no case inherits the state of another.
 * Press and release are sent separately where the picture in between matters. The link tests
 * replace the desktop's handling of addresses, so a click is recorded instead of starting a
 * browser or mail program.
 */
#include "windowtesting.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {

// Each test of this suite runs once for every entry of kLeftButtons, which supplies a page, the
// button's rectangle and its pictures.
class LeftButton : public ::testing::TestWithParam<ButtonPictures> {};

TEST_P(LeftButton, OpensItsPageFromEveryOtherPage) {
    const ButtonPictures& b = GetParam();
    for (Page from :
         std::initializer_list<Page>{Page::MainMenu, Page::Transpose, Page::Determinant,
                                     Page::Special, Page::Hints, Page::Info, Page::Evaluation}) {
        // The button of the page already open is selected and does not react, so that case has a
        // test of its own.
        if (from == b.page) {
            continue;
        }
        SCOPED_TRACE(from);
        DialogDriver d;
        // A new dialog already stands on the main menu, so that starting point needs no click.
        if (from != Page::MainMenu) {
            d.openPage(from);
        }
        d.click(centreOf(b.place));
        EXPECT_EQ(d->session.page(), b.page);
        EXPECT_EQ(d->controls.Title_Edit.text(), Text(textSection(b.page), 0));
        EXPECT_FALSE(d->session.newExerciseDue()); // the page shows its exercise at once
        EXPECT_TRUE(showsPicture(d, b.selected, b.place));
        EXPECT_TRUE(showsPicture(d, 140, kHeaderPlace));
        // This spot must be bare board whichever page came before, so nothing the earlier page
        // painted there may remain.
        EXPECT_EQ(d.pixel(196, 458), kBoardGreen);
    }
}

TEST_P(LeftButton, ASelectedButtonDoesNotReact) {
    const ButtonPictures& b = GetParam();
    DialogDriver d;
    d.openPage(b.page);
    // Noted before the click: a page that reopened itself would draw a new exercise, which the
    // page number alone would not reveal.
    const Cells exercise = d->session.exercise().matrixA;
    const int kind = number(d->session.exercise().detKind);
    d.press(centreOf(b.place));
    EXPECT_TRUE(showsPicture(d, b.selected, b.place)); // no pressed look either
    d.release(centreOf(b.place));
    d.flush();
    EXPECT_EQ(d->session.page(), b.page);
    EXPECT_EQ(d->session.exercise().matrixA, exercise);
    EXPECT_EQ(d->session.exercise().detKind, asReason(kind));
    EXPECT_TRUE(showsPicture(d, b.selected, b.place));
}

TEST_P(LeftButton, EdgesOfItsRectangleBelongToIt) {
    const ButtonPictures& b = GetParam();
    const platform::Rect r = b.place;
    // The far edges count as inside: x + w and y + h still hit, so a button takes up one column
    // and one row more than its width and height say.
    for (platform::Point p : {platform::Point{r.x, r.y}, platform::Point{r.x + r.w, r.y + r.h}}) {
        DialogDriver d;
        d.click(p);
        EXPECT_EQ(d->session.page(), b.page);
    }
    // One pixel beyond the left or right edge the click must miss, which leaves a new dialog on
    // the main menu.
    for (platform::Point p :
         {platform::Point{r.x - 1, r.y}, platform::Point{r.x + r.w + 1, r.y + r.h / 2}}) {
        DialogDriver d;
        d.click(p);
        EXPECT_EQ(d->session.page(), Page::MainMenu);
    }
}

INSTANTIATE_TEST_SUITE_P(Column, LeftButton, ::testing::ValuesIn(kLeftButtons),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ within the suite; the page number satisfies both.
                             return "page" + std::to_string(number(info.param.page));
                         });

class BottomButton : public ::testing::TestWithParam<ButtonPictures> {};

TEST_P(BottomButton, OpensItsPageWithItsButtonSelected) {
    const ButtonPictures& b = GetParam();
    for (Page from : std::initializer_list<Page>{Page::MainMenu, Page::Sum, Page::Inverse}) {
        SCOPED_TRACE(from);
        DialogDriver d;
        if (from != Page::MainMenu) {
            d.openPage(from);
        }
        d.click(centreOf(b.place));
        EXPECT_EQ(d->session.page(), b.page);
        EXPECT_EQ(d->controls.Title_Edit.text(), Text(textSection(b.page), 0));
        EXPECT_EQ(d->controls.Instruction_Edit.text(), Text(textSection(b.page), 1));
        EXPECT_TRUE(showsPicture(d, b.selected, b.place));
        for (const auto& other : kBottomButtons) {
            // At most one button may look selected, so the remaining bottom buttons and the whole
            // left column must be back to their normal pictures.
            if (other.page != b.page) {
                EXPECT_TRUE(showsPicture(d, other.normal, other.place));
            }
        }
        for (const auto& left : kLeftButtons) {
            EXPECT_TRUE(showsPicture(d, left.normal, left.place));
        }
        // These pages carry no exercise: whatever grid and form box the page before had must be
        // gone, and the form is reset to None. Starting from Page::Sum and Page::Inverse makes
        // this a real check, since both leave exercise fields behind.
        EXPECT_EQ(existingGridCells(d.inside()), 0);
        EXPECT_FALSE(d->controls.Form_Box.isVisible());
        EXPECT_FALSE(d->controls.Product_Form_Box.isVisible());
        EXPECT_EQ(d->session.exercise().resultForm, ResultForm::None);

        // Its own button does nothing there.
        d.click(centreOf(b.place));
        EXPECT_EQ(d->session.page(), b.page);
        EXPECT_TRUE(showsPicture(d, b.selected, b.place));
    }
}

INSTANTIATE_TEST_SUITE_P(Row, BottomButton, ::testing::ValuesIn(kBottomButtons),
                         [](const auto& info) {
                             return "page" + std::to_string(number(info.param.page));
                         });

TEST(PressAndRelease, OnDifferentButtonsOpensNothingAndRestoresThePictures) {
    DialogDriver d;
    d.openPage(2);
    const Cells exercise = d->session.exercise().matrixA;
    // Pressed on entry 4 and released on entry 5, while entry 1 belongs to the open page. Neither
    // of the first two may open, and the selected look must stay with entry 1.
    d.press(centreOf(kLeftButtons[4].place));
    EXPECT_TRUE(showsPicture(d, kLeftButtons[4].pressed, kLeftButtons[4].place));
    d.release(centreOf(kLeftButtons[5].place));
    d.flush();
    EXPECT_EQ(d->session.page(), Page::Sum);
    EXPECT_EQ(d->session.exercise().matrixA, exercise);
    EXPECT_TRUE(showsPicture(d, kLeftButtons[4].normal, kLeftButtons[4].place));
    EXPECT_TRUE(showsPicture(d, kLeftButtons[1].selected, kLeftButtons[1].place));
    EXPECT_TRUE(showsPicture(d, 105, kCheckPlace));

    // A release off every button restores them as well.
    d.press(centreOf(kBottomButtons[0].place));
    EXPECT_TRUE(showsPicture(d, kBottomButtons[0].pressed, kBottomButtons[0].place));
    d.release({600, 560});
    d.flush();
    EXPECT_EQ(d->session.page(), Page::Sum);
    EXPECT_TRUE(showsPicture(d, kBottomButtons[0].normal, kBottomButtons[0].place));
}

TEST(PressAndRelease, PressedButtonOpensOnReleaseOnly) {
    DialogDriver d;
    d.press(centreOf(kLeftButtons[0].place));
    // Pressing alone only changes the picture; the page must still be the old one.
    EXPECT_EQ(d->session.page(), Page::MainMenu);
    EXPECT_TRUE(showsPicture(d, kLeftButtons[0].pressed, kLeftButtons[0].place));
    // Released elsewhere on the same button: it counts.
    d.release({155, 124});
    d.flush();
    EXPECT_EQ(d->session.page(), Page::Transpose);
}

TEST(QuitButton, EndsTheProgramOnEveryPage) {
    for (Page page : std::initializer_list<Page>{Page::MainMenu, Page::Scalar, Page::Special,
                                                 Page::Hints, Page::Evaluation}) {
        DialogDriver d;
        if (page != Page::MainMenu) {
            d.openPage(page);
        }
        d.press(DialogDriver::Quit_Button);
        EXPECT_TRUE(showsPicture(d, 104, kQuitPlace));
        d.release(DialogDriver::Quit_Button);
        EXPECT_TRUE(d.ended());
        // Leaving by the button gives Cancel, as Escape does, whereas Enter on the evaluation page
        // gives Ok.
        EXPECT_EQ(d->result(), platform::DialogResult::Cancel);
    }
}

// Receives the addresses that QDesktopServices would otherwise hand to the system. Q_OBJECT in a
// source file requires the generated moc file to be included at its end.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    // Found by its name "open" at run time, so renaming the slot or changing its parameter breaks
    // the handlers without a compile error.
    void open(const QUrl& url) { urls.append(url); }
};

class Links : public ::testing::Test {
  protected:
    // All three schemes are redirected, so the web link is caught whether its address uses http or
    // https.
    void SetUp() override {
        for (const char* scheme : {"mailto", "http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
        }
    }
    // The handlers apply to the whole process, so they are removed while the catcher they point to
    // still exists, before the next test begins.
    void TearDown() override {
        for (const char* scheme : {"mailto", "http", "https"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    // Google Test builds a new fixture for each test, so the list of addresses starts empty every
    // time.
    UrlCatcher catcher;
};

TEST_F(Links, OpenTheMakersAddressesFromTheInformationPage) {
    DialogDriver d;
    d.openPage(Page::Info);
    // The web link is clicked first and the mail link second; the checks on the recorded list rely
    // on this order.
    d.press({700, 207});
    EXPECT_TRUE(showsPicture(d, 126, {638, 195, 150, 25}));
    d.release({700, 207});
    d.press({700, 153});
    EXPECT_TRUE(showsPicture(d, 128, {638, 141, 150, 25}));
    d.release({700, 153});
    d.flush();
    // Must stop the test on a wrong count, because the two entries are read by index right after
    // it.
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_TRUE(catcher.urls[0].scheme().startsWith(QStringLiteral("http")));
    EXPECT_EQ(catcher.urls[1].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(QUrlQuery(catcher.urls[1]).queryItemValue(QStringLiteral("subject")),
              QStringLiteral("Korvina"));
    // Once released, both links have to show a picture other than the pressed one again, and the
    // page stays open.
    EXPECT_TRUE(showsPicture(d, 125, {638, 195, 150, 25}));
    EXPECT_TRUE(showsPicture(d, 127, {638, 141, 150, 25}));
    EXPECT_EQ(d->session.page(), Page::Info);
}

TEST_F(Links, HitRectanglesAreNarrowerThanThePictures) {
    DialogDriver d;
    d.openPage(Page::Info);
    // The pictures reach from x = 638 to 788, so x = 786 lies on both of them and still must not
    // open anything. At x = 783 the web link reacts, even at y = 220, the lower edge of its
    // picture (195 + 25).
    d.click({786, 207});
    d.click({786, 153});
    EXPECT_TRUE(catcher.urls.isEmpty());
    d.click({783, 220});
    EXPECT_EQ(catcher.urls.size(), 1);
}

TEST_F(Links, DoNothingOnOtherPages) {
    for (Page page : std::initializer_list<Page>{Page::MainMenu, Page::Transpose, Page::Hints,
                                                 Page::Evaluation}) {
        DialogDriver d;
        if (page != Page::MainMenu) {
            d.openPage(page);
        }
        d.click({700, 207});
        d.click({700, 153});
        EXPECT_EQ(d->session.page(), page);
    }
    // Checked after the loop, so one recorded address from any of the pages is enough to fail.
    EXPECT_TRUE(catcher.urls.isEmpty());
}

struct PageKeyCase {
    Page page;
    int last; // the last index of the page's box
};

class PageKeys : public ::testing::TestWithParam<PageKeyCase> {};

TEST_P(PageKeys, StepThroughTheFormsAndStopAtTheEnds) {
    DialogDriver d;
    d.openPage(GetParam().page);
    platform::DropDownList& box =
        GetParam().page == Page::Product ? d->controls.Product_Form_Box : d->controls.Form_Box;
    // The later checks count from the first entry, so the test stops if the page does not open
    // with 1x2.
    ASSERT_EQ(d->session.exercise().resultForm, ResultForm::Matrix1x2);
    d.keyDown(Qt::Key_PageDown); // acts on the key-up only
    EXPECT_EQ(d->session.exercise().resultForm, ResultForm::Matrix1x2);
    d.keyUp(Qt::Key_PageDown);
    d.flush();
    EXPECT_EQ(d->session.exercise().resultForm, ResultForm::Matrix1x3);
    EXPECT_EQ(box.currentIndex(), 1);
    // Twelve steps are more than either box needs: from index 1 it takes 7 to reach 8 and 8 to
    // reach 9. The surplus presses must stay at the end and not wrap round to the first form.
    for (int i = 0; i < 12; ++i) {
        d.keyUp(Qt::Key_PageDown);
        d.flush();
    }
    EXPECT_EQ(d->session.exercise().resultForm, asForm(GetParam().last));
    EXPECT_EQ(box.currentIndex(), GetParam().last);
    // The way back needs at most 9 of the 12 steps, so the surplus tests the upper end in the same
    // way.
    for (int i = 0; i < 12; ++i) {
        d.keyUp(Qt::Key_PageUp);
        d.flush();
    }
    EXPECT_EQ(d->session.exercise().resultForm, ResultForm::Matrix1x2);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(existingGridCells(d.inside()), 2); // the 1x2 grid again
}

// The last index is 9 for the product because its box has the scalar after the undefined result;
// the other three end at 8.
INSTANTIATE_TEST_SUITE_P(FormPages, PageKeys,
                         ::testing::Values(PageKeyCase{Page::Transpose, 8},
                                           PageKeyCase{Page::Sum, 8}, PageKeyCase{Page::Scalar, 8},
                                           PageKeyCase{Page::Product, 9}));

TEST(PageKeysElsewhere, ChangeNothing) {
    for (Page page : std::initializer_list<Page>{Page::Determinant, Page::Inverse, Page::Special,
                                                 Page::Hints}) {
        DialogDriver d;
        d.openPage(page);
        const int form = number(d->session.exercise().resultForm);
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
            // The release alone is enough here, since the page keys act on it and not on the
            // press.
            d.keyUp(key);
            d.flush();
        }
        EXPECT_EQ(d->session.exercise().resultForm, asForm(form));
        EXPECT_FALSE(d.ended());
    }
}

struct EnterCase {
    Page page;
    bool ends;
};

class EnterKey : public ::testing::TestWithParam<EnterCase> {};

// On the pages that do not end, Enter must also leave the page as it is, so a silent change of
// page would fail too.
TEST_P(EnterKey, EndsTheProgramOnlyWhereNoPageTakesIt) {
    DialogDriver d;
    if (GetParam().page != Page::MainMenu) {
        d.openPage(GetParam().page);
    }
    d.enter();
    EXPECT_EQ(d.ended(), GetParam().ends);
    if (GetParam().ends) {
        EXPECT_EQ(d->result(), platform::DialogResult::Ok);
    } else {
        EXPECT_EQ(d->session.page(), GetParam().page);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, EnterKey,
    ::testing::Values(EnterCase{Page::MainMenu, false}, EnterCase{Page::Special, false},
                      EnterCase{Page::Hints, false}, EnterCase{Page::Info, false},
                      EnterCase{Page::Evaluation, true}),
    [](const auto& info) { return "page" + std::to_string(number(info.param.page)); });

TEST(EnterOnExercisePage, OnAnExercisePageEvaluatesAndShowsTheNextExercise) {
    DialogDriver d;
    d.openPage(1);
    d.enter();
    EXPECT_FALSE(d.ended());
    // Right and wrong are added up because the test does not settle how the untouched answer is
    // judged, only that it is counted exactly once.
    EXPECT_EQ(d->session.scores().Right_Count[Page::Transpose] +
                  d->session.scores().Wrong_Count[Page::Transpose],
              1.0);
    // The feedback on the judged answer stays visible while the next exercise is already there, so
    // no further key is needed to fetch it.
    EXPECT_TRUE(d->session.feedbackShown());
    EXPECT_FALSE(d->session.newExerciseDue());
}

TEST(EnterOnExercisePage, MayRebuildTheVeryFieldThatReceivedIt) {
    DialogDriver d;
    d.openPage(6);
    ASSERT_TRUE(d->controls.Grid_Cell[9].hasFocus());
    // A QPointer turns null when its widget is destroyed, which a plain pointer could not show. It
    // is taken before Enter so that the old field can be told from its successor.
    const QPointer<QLineEdit> received = d->controls.Grid_Cell[9].widget();
    d.enter();
    EXPECT_EQ(d->session.scores().Right_Count[Page::Inverse] +
                  d->session.scores().Wrong_Count[Page::Inverse],
              1.0);
    EXPECT_TRUE(d->controls.Grid_Cell[9].exists());
    EXPECT_TRUE(received.isNull()); // made anew for the next exercise
    // The second Enter must reach the rebuilt dialog and count again, giving 2.0; a focus lost
    // with the old field would leave the total at 1.0.
    d.enter();
    EXPECT_EQ(d->session.scores().Right_Count[Page::Inverse] +
                  d->session.scores().Wrong_Count[Page::Inverse],
              2.0);
}

TEST(EscapeKey, EndsTheProgramEverywhere) {
    for (Page page : std::initializer_list<Page>{Page::MainMenu, Page::Sum, Page::Determinant,
                                                 Page::Info, Page::Evaluation}) {
        DialogDriver d;
        if (page != Page::MainMenu) {
            d.openPage(page);
        }
        d.pressKey(Qt::Key_Escape);
        EXPECT_TRUE(d.ended());
        // Escape closes with Cancel even on the evaluation page, where Enter would close with Ok.
        EXPECT_EQ(d->result(), platform::DialogResult::Cancel);
    }
}

} // namespace

#include "codenumbers.h"
#include "navigation_test.moc"
