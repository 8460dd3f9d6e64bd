// What drawing the transition graph costs a frame of the board: the fullest graph, three states
// and all nine arrows, laid out alone and laid out and painted into a board-sized picture.

#include "graphpainter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

prozesse::Graph fullestGraph() {
    using prozesse::Rational;
    prozesse::Table m = prozesse::Table::zero(3, 3);
    constexpr int kTwelfths[3][3] = {{5, 4, 3}, {4, 5, 3}, {3, 3, 6}};
    for (int from = 0; from < 3; ++from) {
        for (int to = 0; to < 3; ++to) {
            m.at(to, from) = *Rational::fraction(kTwelfths[from][to], 12);
        }
    }
    return prozesse::graphOf(m);
}

void BM_LayOutGraph(benchmark::State& state) {
    const prozesse::Graph graph = fullestGraph();
    for (auto _ : state) {
        benchmark::DoNotOptimize(prozesse::layoutGraph(graph, prozesse::GraphLook::Board));
    }
}
BENCHMARK(BM_LayOutGraph)->Unit(benchmark::kMicrosecond);

void BM_DrawGraphOnTheBoard(benchmark::State& state) {
    const prozesse::Graph graph = fullestGraph();
    QImage board(QSize(720, 370), QImage::Format_ARGB32_Premultiplied);
    board.fill(Qt::darkGreen);
    for (auto _ : state) {
        QPainter painter(&board);
        prozesse::drawGraph(painter, QRectF(20, 20, 440, 330), graph, prozesse::GraphLook::Board);
    }
}
BENCHMARK(BM_DrawGraphOnTheBoard)->Unit(benchmark::kMicrosecond);

} // namespace
