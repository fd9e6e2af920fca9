/*
 * Lets the Monkey loose on several seeds, each as a test of its own, and checks that a seed
 * repeats its trail exactly. That second property is what makes a reported seed worth running
 * again.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "play/whole/monkey.h"

namespace ovelin::test {
namespace {

struct Outing {
    int Seed;
    int Events;
};

// Becomes part of the test's name, as in Seed18, so it may hold only letters, digits and
// underscores.
void PrintTo(const Outing& outing, std::ostream* stream) {
    *stream << "Seed" << outing.Seed;
}

/// The one that `tools/check/monkey` asks for, or else a few across the campaign.
std::vector<Outing> Outings() {
    const char* seed = std::getenv("OVELIN_MONKEY_SEED");
    const char* events = std::getenv("OVELIN_MONKEY_EVENTS");
    // Both variables are needed, and text that is not a number throws.
    if (seed && events) return {{std::stoi(seed), std::stoi(events)}};
    return {{0, 300}, {18, 300}, {27, 300}, {41, 300}, {62, 300}};
}

class Abuse : public testing::TestWithParam<Outing> {};

TEST_P(Abuse, BreaksNothing) {
    const auto [seed, events] = GetParam();
    SCOPED_TRACE(fmt::format("Repeat it with: make monkey SEED={} EVENTS={}", seed, events));
    EXPECT_NO_THROW(Monkey(seed).Run(events));
}

INSTANTIATE_TEST_SUITE_P(Monkey, Abuse, testing::ValuesIn(Outings()),
                         testing::PrintToStringParamName());

TEST(Monkey, DoesTheSameAgainForTheSameSeed) {
    const auto trail = [] {
        constexpr int LevelWithAnOpponent = 17;
        Monkey monkey(LevelWithAnOpponent);
        monkey.Run(200);
        // Returned by value, since the monkey that owns the trail ends with this call.
        return monkey.Trail();
    };
    EXPECT_EQ(trail(), trail());
}

} // namespace
} // namespace ovelin::test
