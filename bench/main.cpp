#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "Scene.h"
#include "app/GameCanvas.h"
#include "platform/Clock.h"

namespace {

Scene& scene() {
    static Scene instance;
    return instance;
}

// The unit of all targets, in plain SDL so that no change to the client can move it.
void cover(benchmark::State& state) {
    constexpr int kTile = 48, kColumns = 17, kRows = 10;
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, kTile, kTile, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(tile, nullptr, 0x80C08040);
    SDL_SetSurfaceBlendMode(tile, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        for (int i = 0; i < kColumns * kRows; ++i) {
            SDL_Rect place{i % kColumns * kTile, i / kColumns * kTile, kTile, kTile};
            SDL_BlitSurface(tile, nullptr, screen, &place);
        }
    }
    SDL_FreeSurface(tile);
    SDL_FreeSurface(screen);
}

void frames(benchmark::State& state, int crowds, bool bag) {
    scene().clear();
    scene().addCrowd(crowds);
    if (bag) scene().openFullBag();
    for (auto _ : state) {
        scene().keepFighting();
        scene().tick();
    }
}

// Painting advances the effects, so it goes on, outside the measure.
void crowdTicks(benchmark::State& state) {
    scene().clear();
    scene().addCrowd(1);
    mGraphics unused;
    for (auto _ : state) {
        scene().keepFighting();
        GameCanvas::instance->update();
        state.PauseTiming();
        GameCanvas::instance->paint(unused);
        Clock::advance(33);
        state.ResumeTiming();
    }
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        constexpr struct {
            const char *name, *unit;
            double target;
        } kTargets[] = {{"frame/village", "cover", 6},
                        {"frame/crowd", "cover", 12},
                        {"frame/crowd10x", "frame/crowd", 10},
                        {"tick/crowd", "cover", 0.25},
                        {"frame/bag", "cover", 12}};
        std::puts("");
        for (const auto& row : kTargets) {
            if (!times_.contains(row.name) || !times_.contains(row.unit)) continue;
            std::printf("%-15s %6.2f x %-12s (target %g)\n", row.name, times_[row.name] / times_[row.unit], row.unit,
                        row.target);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (auto* entry :
         {benchmark::RegisterBenchmark("cover", cover), benchmark::RegisterBenchmark("frame/village", frames, 0, false),
          benchmark::RegisterBenchmark("frame/crowd", frames, 1, false),
          benchmark::RegisterBenchmark("frame/crowd10x", frames, 10, false),
          benchmark::RegisterBenchmark("tick/crowd", crowdTicks),
          benchmark::RegisterBenchmark("frame/bag", frames, 0, true)}) {
        entry->Unit(benchmark::kMicrosecond);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // A frame that ended early would have been measured as a fast one.
    const std::vector<std::string> failures = scene().takeFailures();
    for (const std::string& failure : failures) std::fprintf(stderr, "caught: %s\n", failure.c_str());
    scene().quitGame();
    return failures.empty() ? 0 : 1;
}
