// The row-reduction page: each kind of exercise as it opens and after a try, a rejected step
// with its marked cell, a click on a row the command leaves alone, a message too long for one
// line, a goal claimed too early, the page after a finished exercise, the kind chosen above the
// board, and an exercise kept in progress taken up again.

#include "gaussscenesupport.h"
#include "scenes.h"

#include <QTest>

namespace {

using stufenwerk::ExerciseKind;
using stufenwerk::KindChoice;

const SceneRegistration kScenes[] = {
    SceneRegistration{
        {"gauss_system_opened", [](DialogDriver& d) { gaussscenes::open(d, KindChoice::System); }}},
    SceneRegistration{{"gauss_system_step_right",
                       [](DialogDriver& d) {
                           gaussscenes::open(d, KindChoice::System);
                           gaussscenes::eliminate(d, gaussscenes::Slip::None);
                       }}},
    SceneRegistration{
        {"gauss_rank_opened", [](DialogDriver& d) { gaussscenes::open(d, KindChoice::Rank); }}},
    SceneRegistration{{"gauss_rank_step_wrong_cell",
                       [](DialogDriver& d) {
                           gaussscenes::open(d, KindChoice::Rank);
                           gaussscenes::eliminate(d, gaussscenes::Slip::OneCell);
                       }}},
    SceneRegistration{{"gauss_rank_greyed_row_clicked",
                       [](DialogDriver& d) {
                           gaussscenes::open(d, KindChoice::Rank);
                           auto& page = d->gaussPage;
                           d.type(page.commandField(), "Z3 = Z3 - 4/3*Z1");
                           QTest::mouseClick(page.cellField(1, 2).widget(), Qt::LeftButton);
                           d.flush();
                       }}},
    SceneRegistration{{"gauss_system_long_message",
                       [](DialogDriver& d) {
                           gaussscenes::open(d, KindChoice::System);
                           DialogDriver::setText(d->gaussPage.commandField(),
                                                 "Z3 = 12/7*Z3 - 11/13*Z1 + 5/4*Z2 - 3/8*Z2 +");
                           d->gaussPage.commandField().setFocus();
                           d.enter();
                       }}},
    SceneRegistration{{"gauss_inverse_opened",
                       [](DialogDriver& d) { gaussscenes::open(d, KindChoice::Inverse); }}},
    SceneRegistration{{"gauss_inverse_goal_too_early",
                       [](DialogDriver& d) {
                           gaussscenes::open(d, KindChoice::Inverse);
                           gaussscenes::claim(d, "");
                       }}},
    SceneRegistration{{"gauss_finished_right",
                       [](DialogDriver& d) {
                           gaussscenes::open(d, KindChoice::Inverse);
                           gaussscenes::solve(d);
                       }}},
    // The kind chosen by Page Down from "gemischt" to "Inverse": the box shows it, and the board
    // an inverse exercise.
    SceneRegistration{{"gauss_kind_inverse_chosen",
                       [](DialogDriver& d) {
                           gaussscenes::open(d, KindChoice::Rank);
                           for (int k = 0; k < 3; ++k) {
                               d.pressKey(Qt::Key_PageDown);
                           }
                       }}},
    // An exercise kept in progress, taken up again: its board as it was and the note below it.
    SceneRegistration{{"gauss_resumed",
                       [](DialogDriver& d) {
                           gaussscenes::open(d, KindChoice::Rank);
                           gaussscenes::eliminate(d, gaussscenes::Slip::None);
                           gaussscenes::eliminate(d, gaussscenes::Slip::OneCell);
                           auto& model = d->session.editRowReduction();
                           model.resume(model.kept());
                           d.openPage(Page::Hints);
                           d.openPage(Page::Gauss);
                       }}},
    SceneRegistration{{"gauss_evaluation_counts",
                       [](DialogDriver& d) {
                           gaussscenes::open(d, KindChoice::Rank);
                           gaussscenes::solve(d);
                           d.openPage(Page::Evaluation);
                       }}},
};

} // namespace
