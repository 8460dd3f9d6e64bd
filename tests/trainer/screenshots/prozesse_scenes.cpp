// The process page: a graph exercise as it opens, a state exercise answered wrong with its marks
// and the solution under the fields, a refused cell, the stationary distribution's worked
// solution with its row reduction as the solution window sets it, and the evaluation's ninth
// block.

#include "modes/prozesse/rules/exercisemaker.h"
#include "modes/prozesse/rules/prozessesteps.h"
#include "scenes.h"
#include "solution/typesetting.h"

#include <QPainter>

namespace {

using prozesse::Kind;

// The vetted exercise of a kind, so the scene does not depend on the generator's draws.
void open(DialogDriver& d, Kind kind) {
    d.openPage(Page::Prozesse);
    d->session.editProcesses().place(
        prozesse::fallbackExercises()[static_cast<std::size_t>(prozesse::kindIndex(kind))]);
    d.openPage(Page::Hints);
    d.openPage(Page::Prozesse);
}

void answer(DialogDriver& d, const std::vector<std::string>& cells) {
    auto& page = d->prozessePage;
    const prozesse::Shape shape = prozesse::answerShape(page.model().exercise());
    for (int k = 0; k < shape.rows * shape.columns; ++k) {
        DialogDriver::setText(page.cellField(k / shape.columns, k % shape.columns),
                              k < static_cast<int>(cells.size()) ? cells[k] : std::string());
    }
    page.cellField(0, 0).setFocus();
    d.enter();
}

const SceneRegistration kScenes[] = {
    SceneRegistration{
        {"prozesse_graph_opened", [](DialogDriver& d) { open(d, Kind::GraphToMatrix); }}},
    SceneRegistration{{"prozesse_next_wrong",
                       [](DialogDriver& d) {
                           open(d, Kind::NextState);
                           answer(d, {"410", "3/10", "30 %"});
                       }}},
    SceneRegistration{{"prozesse_cell_refused",
                       [](DialogDriver& d) {
                           open(d, Kind::Population);
                           answer(d, {"12", "zwölf"});
                       }}},
    SceneRegistration{{"prozesse_evaluation_counts",
                       [](DialogDriver& d) {
                           open(d, Kind::StateBefore);
                           answer(d, {"1", "2"});
                           d.openPage(Page::Evaluation);
                       }}},
    // The worked solution of a stationary distribution, as the solution window typesets it.
    SceneRegistration{
        Scene{"prozesse_stationary_worked_solution",
              {},
              DialogDriver::kDefaultSeed,
              false,
              [] {
                  const prozesse::Exercise& exercise =
                      prozesse::fallbackExercises()[static_cast<std::size_t>(
                          prozesse::kindIndex(Kind::Stationary))];
                  prozesse::AnsweredExercise answered{
                      exercise, {"0,5", "1/2"}, prozesse::judge(exercise, {"0,5", "1/2"})};
                  const solution::TypesetSolution set(prozesse::processSolution(answered),
                                                      solution::comfortableMeasure());
                  QImage image(set.contentSize(), QImage::Format_RGB32);
                  image.fill(Qt::white);
                  QPainter painter(&image);
                  set.paint(painter, image.rect());
                  return image;
              }}},
};

} // namespace
