#include "app/demo/DemoLogPipe.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {
using Lines = std::vector<std::pair<int, std::string>>;

// The pipe hands over whatever bytes it holds: a frame may arrive in any number of pieces, and a
// piece may end inside the length as well as inside the text.
TEST(DemoLogPipe, FramesComeThroughWholeHoweverThePipeCutsThem) {
    const Lines sent = {{0, "demo back end: state kept in /tmp/x"}, {2, ""}, {1, "two\nlines"},
                        {demolog::StartFailed, "see the log"}, {0, std::string(70000, 'x')}};
    std::string bytes;
    for (const auto& [level, text] : sent) bytes += demolog::Frame(level, text);
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{5}, std::size_t{4096}, bytes.size()}) {
        Lines taken;
        std::string pending;
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            pending.append(bytes, at, piece);
            demolog::TakeFrames(pending, [&](int level, const std::string& text) { taken.emplace_back(level, text); });
        }
        EXPECT_EQ(taken, sent) << "pieces of " << piece << " bytes";
        EXPECT_TRUE(pending.empty());
    }
}

TEST(DemoLogPipe, AFrameNotYetWholeWaits) {
    std::string pending = demolog::Frame(1, "hello");
    pending.pop_back();
    int calls = 0;
    demolog::TakeFrames(pending, [&](int, const std::string&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(pending.size(), 5u + 4u);
}
} // namespace
