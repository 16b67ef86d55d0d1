#include "tools/process.h"

#include <gtest/gtest.h>

namespace tavren {
namespace {

TEST(Replay, RefusesBadArguments) {
    const std::vector<Words> cases{
        {"0", "1", "."},       {"0", "1", ".", "2", "2"}, {"noon", "1", ".", "2"},
        {"-1", "1", ".", "2"}, {"nan", "1", ".", "2"},    {"86400", "1", ".", "2"},
        {"0", "0", ".", "2"},  {"0", "1.5", ".", "2"},    {"0", "1", "", "2"},
    };
    for (Words command : cases) {
        SCOPED_TRACE(testing::PrintToString(command));
        command.insert(command.begin(), TAVREN_REPLAY);
        const Finished finished = run_command(command);
        EXPECT_EQ(finished.exit_code, 2);
        EXPECT_EQ(finished.output, "usage: replay CLOCK PASSES KEYS ANSWERS\n");
    }
}

} // namespace
} // namespace tavren
