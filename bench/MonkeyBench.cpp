// A million monkey events over the whole app (tests/monkey): events per wall second and the screens it
// visited, with their counts. Prints, never asserts; a fault it finds is printed with its seed.
#include "Monkey.h"

#include "base/Log.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {
void MonkeyMillionEvents(benchmark::State& state) {
    engine::log::setStderrLevel(engine::LogPriority::Error);
    Monkey::Options options;
    options.events = 1000000;
    options.seed = std::random_device()();
    options.assetDir = PUPILAND_BENCH_ASSETS;
    options.replayScript = "monkey-bench-replay.txt";
    Monkey::Result result;
    for (auto _ : state) {
        Monkey monkey(options);
        result = monkey.run();
    }
    state.counters["events_per_s"] =
        benchmark::Counter(static_cast<double>(result.events), benchmark::Counter::kIsRate);
    state.counters["app_starts"] = static_cast<double>(result.starts);
    std::printf("monkey seed %llu: %lld events, %lld probes, %.0f app s\n%s",
                static_cast<unsigned long long>(options.seed), result.events, result.probes,
                result.appSeconds, describeScreens(result).c_str());
    if (!result.ok)
        std::printf("monkey: FAILED: %s\nmonkey: replay script %s\n", result.failure.c_str(),
                    options.replayScript.c_str());
}
} // namespace

BENCHMARK(MonkeyMillionEvents)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_MAIN();
