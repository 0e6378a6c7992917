// SPDX-License-Identifier: GPL-3.0-or-later
// How long the card artwork takes at start: checking the 58 files, drawing the deck at 1x and
// at 2x, and making the inverted faces used for the selection highlight.
//
//     bench_cartes [card directory]   (default: the sources' assets/cartes)

#include "ui/images_cartes.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>

namespace {

QString repertoire = QStringLiteral(SOLVANE_CARTES_DIR);

void BM_verifier(benchmark::State& etat)
{
    for (auto _ : etat)
        benchmark::DoNotOptimize(ImagesCartes::verifier(repertoire));
}
BENCHMARK(BM_verifier)->Unit(benchmark::kMillisecond);

void BM_charger(benchmark::State& etat)
{
    const qreal dpr = etat.range(0);
    for (auto _ : etat) {
        ImagesCartes images;
        if (!images.charger(repertoire, dpr)) {
            etat.SkipWithError("card images missing");
            break;
        }
        benchmark::DoNotOptimize(images.face(0).cacheKey());
    }
}
BENCHMARK(BM_charger)->Arg(1)->Arg(2)->ArgName("dpr")->Unit(benchmark::kMillisecond);

void BM_inverser(benchmark::State& etat)
{
    ImagesCartes images;
    images.charger(repertoire, etat.range(0));
    for (auto _ : etat) {
        etat.PauseTiming();
        ImagesCartes copie = images;   // fresh cache
        etat.ResumeTiming();
        for (int code = 0; code < ImagesCartes::nb_faces; ++code)
            benchmark::DoNotOptimize(copie.face_inversee(code).cacheKey());
    }
}
BENCHMARK(BM_inverser)->Arg(1)->Arg(2)->ArgName("dpr")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        repertoire = QString::fromLocal8Bit(argv[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
