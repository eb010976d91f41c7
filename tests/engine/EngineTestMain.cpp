#include "base/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Tests read the log through sinks; keep the console for failures.
    engine::log::setStderrLevel(engine::LogPriority::Error);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
