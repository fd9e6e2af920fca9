#include <gmock/gmock.h>

#include "master/server/refusal_log.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using Texts = std::vector<std::string>;

TEST(RefusalLog, TellsWhatWasRefusedInOneLineAMinuteAtMost) {
    TestWorld world;
    Texts lines;
    world->LogSink = [&](LogLevel, std::string_view message) { lines.emplace_back(message); };

    // A flood of lists for half a minute, one damaged request in the third minute, then quiet.
    master::RefusalLog log;
    master::Refusals total;
    for (int second = 1; second <= 300; ++second) {
        if (second <= 30) total.Lists += 1000;
        if (second == 150) ++total.Damaged;
        log.Update(total, second);
    }
    EXPECT_EQ(lines, (Texts{
                         "In the last 60 s, refused lists 30000, connections 0, registrations 0; "
                         "dropped answers 0, damaged requests 0",
                         "In the last 90 s, refused lists 0, connections 0, registrations 0; "
                         "dropped answers 0, damaged requests 1",
                     }));
}

} // namespace
} // namespace ovelin::test
