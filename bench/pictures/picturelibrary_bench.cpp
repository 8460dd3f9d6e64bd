// Cost of one picture as the window draws it: bind the library, read one picture, release the
// library again. A page switch draws about twenty of them.

#include "libraryfile.h"
#include "picturelibrary.h"

#include <QFile>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

namespace {

const platform::PictureLibrary& library() {
    static const platform::PictureLibrary instance(QStringLiteral(KORVINA_BIN_DIR));
    return instance;
}

void BM_PresenceTest(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(library().isAvailable());
    }
}
BENCHMARK(BM_PresenceTest)->Unit(benchmark::kMicrosecond);

// What every binding adds before the loader is let near the file: open, fstat, one read of the
// headers, close.
void BM_LibraryFileCheck(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(library().filePath());
    for (auto _ : state) {
        const platform::CheckedLibraryFile file(path);
        benchmark::DoNotOptimize(file.isSound());
    }
}
BENCHMARK(BM_LibraryFileCheck)->Unit(benchmark::kMicrosecond);

// The presence test with the loader alone, no check: the baseline for the two above.
void BM_BindingWithoutCheck(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(library().filePath());
    for (auto _ : state) {
        void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        benchmark::DoNotOptimize(handle);
        if (handle != nullptr) {
            dlclose(handle);
        }
    }
}
BENCHMARK(BM_BindingWithoutCheck)->Unit(benchmark::kMicrosecond);

// Arguments: picture number, device-pixel ratio × 10.
void BM_Picture(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    const qreal ratio = static_cast<qreal>(state.range(1)) / 10.0;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QImage image = library().picture(number, ratio);
        bytes = image.sizeInBytes();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["image_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Picture)
    ->ArgNames({"number", "ratio_x10"})
    ->Args({110, 10}) // a left button
    ->Args({110, 20})
    ->Args({141, 10}) // an answer button
    ->Args({139, 10}) // the main menu, the largest
    ->Args({139, 20})
    ->Args({124, 10})
    ->Unit(benchmark::kMicrosecond);

// As the window draws a picture: onto its canvas while the library is bound, the large ones
// straight from the library's memory.
void BM_ShowPicture(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    QImage canvas(917, 629, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    for (auto _ : state) {
        library().tryShowPicture(
            number, 1.0, [&](const QImage& picture) { painter.drawImage(QPoint(0, 0), picture); });
    }
}
BENCHMARK(BM_ShowPicture)
    ->ArgName("number")
    ->Arg(110) // a left button, kept unpacked between uses
    ->Arg(139) // the main menu, stored unpacked
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
