// The cost of painting whole pages of the real main window, offscreen.

#include "dialogdriver.h"

#include <benchmark/benchmark.h>

namespace {

// The driver is built and the page opened before the loop, so the timing covers Paint_Page alone.
void paintPage(benchmark::State& state, Page page) {
    DialogDriver d;
    // The main menu gets no openPage call; it is painted in the state a new driver starts with.
    if (page != Page::MainMenu) {
        d.openPage(page);
    }
    for (auto _ : state) {
        d->Paint_Page();
    }
}

void drawOnePicture(benchmark::State& state) {
    DialogDriver d;
    for (auto _ : state) {
        d->Draw_Bitmap(110, 10, 100, 150, 25);
    }
}

void drawBoard(benchmark::State& state) {
    DialogDriver d;
    for (auto _ : state) {
        d->Draw_Board();
    }
}

} // namespace

// Whole pages are reported in milliseconds, the single drawing steps below in microseconds.
BENCHMARK_CAPTURE(paintPage, MainMenu, Page::MainMenu)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintPage, Hints, Page::Hints)->Unit(benchmark::kMillisecond);
BENCHMARK(drawOnePicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawBoard)->Unit(benchmark::kMicrosecond);
