// The worked solution's cost: computing the steps, updating an open window (layout and one
// paint, what an answer cycle adds while the window is open), and showing it for the first time.

#include "solution/solutionwindow.h"
#include "solutionscenes.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const solutionscenes::Scene& sceneAt(const benchmark::State& state) {
    static const std::vector<solutionscenes::Scene> all = solutionscenes::scenes();
    return all.at(static_cast<std::size_t>(state.range(0)));
}

// What the window shows: the visible part of the content at the window's size.
void paintOnce(solution::SolutionWindow& window, QImage& image) {
    QPainter painter(&image);
    window.render(&painter);
}

// Creating, filling, showing and painting the window; the first run also pays for the fonts.
void BM_FirstShow(benchmark::State& state) {
    const auto& scene = sceneAt(state);
    state.SetLabel(scene.name);
    for (auto _ : state) {
        auto window = std::make_unique<solution::SolutionWindow>();
        window->setExercise(scene.exercise);
        window->show();
        window->repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->contentSize());
    }
}

void BM_Steps(benchmark::State& state) {
    const auto& scene = sceneAt(state);
    state.SetLabel(scene.name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(worksteps::workedSolution(scene.exercise));
    }
}

void BM_Update(benchmark::State& state) {
    const auto& scene = sceneAt(state);
    state.SetLabel(scene.name);
    solution::SolutionWindow window;
    window.setExercise(scene.exercise);
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.setExercise(scene.exercise);
        paintOnce(window, image);
    }
}

// The layout alone, without painting.
void BM_Layout(benchmark::State& state) {
    const auto& scene = sceneAt(state);
    state.SetLabel(scene.name);
    solution::SolutionWindow window;
    for (auto _ : state) {
        window.setExercise(scene.exercise);
    }
}

constexpr int kSceneCount = 11;

BENCHMARK(BM_FirstShow)
    ->Arg(8)
    ->Iterations(1)
    ->Name("BM_FirstShow/cold")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstShow)->DenseRange(0, kSceneCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Steps)->DenseRange(0, kSceneCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Layout)->DenseRange(0, kSceneCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Update)->DenseRange(0, kSceneCount - 1)->Unit(benchmark::kMicrosecond);

} // namespace
