// The monkey as a program: seeded random input over the whole app, a health probe every few hundred
// events; exit code 1, the seed and the replay script when the app crashed, stuck or missed an asset.
#include "Monkey.h"

#include "base/Log.h"
#include "platform/JavaVmHost.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {
// Formatted before the run starts, so that the death callback only has to print it and needs no
// formatting or allocation in a dying process.
char deathNote[512];

void printDeathNote() {
    std::fputs(deathNote, stderr);
}

// Accepts only text that is a number to its last character: "300" passes, "300x" stops at the x
// and fails. The *text test rejects an empty string, where end also points at the terminator.
bool readNumber(const char* text, unsigned long long& out) {
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return *text && *end == '\0';
}

// Exit code 2 keeps a bad command line apart from a failed run, which returns 1.
int usage() {
    std::fputs("usage: pupiland_monkey [--events N] [--seed S] [--replay FILE] [--no-java-vm]\n", stderr);
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    Monkey::Options options;
    options.assetDir = PUPILAND_MONKEY_ASSETS;
    // A fresh seed for each run unless --seed replaces it; it is printed below so that the run can
    // be repeated.
    options.seed = std::random_device()();
    options.replayScript = PUPILAND_MONKEY_REPLAY;
    for (int i = 1; i < argc; ++i) {
        unsigned long long number = 0;
        const bool hasValue = i + 1 < argc;
        // A missing or non-numeric value fails this condition, matches no later branch and ends in
        // usage().
        if (!std::strcmp(argv[i], "--events") && hasValue && readNumber(argv[i + 1], number)) {
            options.events = static_cast<long long>(number);
            ++i;
        } else if (!std::strcmp(argv[i], "--seed") && hasValue && readNumber(argv[i + 1], number)) {
            options.seed = number;
            ++i;
        } else if (!std::strcmp(argv[i], "--replay") && hasValue) {
            options.replayScript = argv[++i];
        } else if (!std::strcmp(argv[i], "--no-java-vm")) {
            options.startJavaVm = false;
        } else {
            return usage();
        }
    }
    engine::log::setStderrLevel(engine::LogPriority::Error);
    std::printf("monkey: seed %llu, %lld events, replay script %s\n",
                static_cast<unsigned long long>(options.seed), options.events, options.replayScript.c_str());
    // Buffered output would be lost in a crash, and the seed with it.
    std::fflush(stdout);
    std::snprintf(deathNote, sizeof deathNote, "monkey: the app died; seed %llu, replay script %s\n",
                  static_cast<unsigned long long>(options.seed), options.replayScript.c_str());
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer calls this just before it ends the process, when the normal report below is
    // not reached.
    __sanitizer_set_death_callback(printDeathNote);
#else
    (void)printDeathNote;
#endif

    const auto start = std::chrono::steady_clock::now();
    Monkey::Result result;
    {
        // The inner scope destroys the monkey before the summary, so the app's shutdown is part of
        // the measured time and a crash in it comes before any result is printed.
        Monkey monkey(options);
        result = monkey.run();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "monkey: %lld events, %lld probes, %lld app starts, %.0f app s in %.1f wall s (%.0f events/s), "
        "%s\n",
        result.events, result.probes, result.starts, result.appSeconds, wall,
        static_cast<double>(result.events) / wall,
        engine::JavaVmHost::isCreated() ? "with the Java VM" : "without a Java VM");
    std::printf("%s", describeScreens(result).c_str());
    if (!result.ok) {
        std::printf("monkey: FAILED: %s\nmonkey: seed %llu; replay script %s\n", result.failure.c_str(),
                    static_cast<unsigned long long>(options.seed), options.replayScript.c_str());
        return 1;
    }
    return 0;
}
