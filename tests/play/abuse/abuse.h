#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace ovelin::test {

/// `OVELIN_ABUSE_SEED`, or 1.
int AbuseSeed();
/// How often to do a thing: `usual` times `OVELIN_ABUSE_FACTOR`, which the long run sets.
int AbuseCount(int usual);

/// The JSON text with a few values replaced, dropped or doubled; now and then with damaged bytes.
std::string JsonMutation(const std::string& text, Random& random);

/// Calls `attempt` for `AbuseCount(usual)` rounds, or until the test has failed. A `DataError` is
/// a refusal, and anything else that it throws a failure. Some attempts must get through, or the
/// mutations would try nothing but the parser.
void Abuse(int usual, const std::function<void(Random&)>& attempt);

/// Keeps the input of the current round in a file of the temporary folder, which outlasts only a
/// crash or a failure, and gives it back.
std::string Evidence(std::string input);

template <class Items>
const auto& AnyOf(const Items& items, Random& random) {
    return items[random.Next(static_cast<int>(std::size(items)))];
}

void Overwrite(const std::filesystem::path& file, std::string_view content);

} // namespace ovelin::test
