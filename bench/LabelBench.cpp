/*
 * Times creating a label and laying out its text, for one unbroken word and for many short ones at
 * growing lengths. The benchmarks differ only in text and overflow mode; they share one loop,
 * which also reports the line count.
 */
#include "platform/FileUtils.h"
#include "scene/FontCache.h"
#include "scene/Label.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

namespace {

// Texts of the argument's length in letters, laid out as a native ad's title is: in an 800 x 300 box.
std::string unbreakableWord(benchmark::State& state) {
    return std::string(static_cast<size_t>(state.range(0)), 'W');
}

// Adds whole six-character groups, so the text can pass the requested length: 1000 gives 167
// groups, 1002 characters.
std::string shortWords(benchmark::State& state) {
    std::string text;
    while (text.size() < static_cast<size_t>(state.range(0)))
        text += "Wwwww ";
    return text;
}

void layOut(benchmark::State& state, const std::string& text, Label::Overflow overflow) {
    FileUtils::getInstance()->setSearchPaths({PUPILAND_BENCH_ASSETS});
    for (auto _ : state) {
        // A new label per iteration keeps one layout from being reused by the next.
        auto label = Label::createWithTTF("", "fonts/Arial.ttf", 20, Size(800, 300));
        label->setOverflow(overflow);
        label->setString(text);
        state.counters["lines"] = static_cast<double>(label->getLines().size());
    }
    // Fonts stay cached between iterations but not between runs, so each run begins with an empty
    // font cache.
    FontCache::destroyInstance();
}

void BM_LabelUnbreakableWord(benchmark::State& state) {
    layOut(state, unbreakableWord(state), Label::Overflow::NONE);
}
void BM_LabelUnbreakableWordClamped(benchmark::State& state) {
    layOut(state, unbreakableWord(state), Label::Overflow::CLAMP);
}
void BM_LabelShortWords(benchmark::State& state) {
    layOut(state, shortWords(state), Label::Overflow::NONE);
}

BENCHMARK(BM_LabelUnbreakableWord)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelUnbreakableWordClamped)->Arg(100000)->Arg(250000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelShortWords)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
