/*
 * Runs a test's attempt many times on randomly damaged input and tells a proper refusal from a
 * real failure. An attempt usually takes a sound text, damages it with JsonMutation, and passes it
 * through Evidence on its way to the code under test. The evidence file's name is worked out anew
 * from the running test, the seed and the process, so Evidence and Abuse agree on it without
 * sharing any state. The seed and the number of rounds come from the environment.
 */
#include "play/abuse/abuse.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "support/network/mutation.h"

namespace ovelin::test {
namespace {

// Both tables hold JSON source that is pasted in as it stands, which is why the empty string
// brings its own quotes.
constexpr const char* OddNumbers[] = {"0",     "-1",    "1",          "2",
                                      "7",     "0.5",   "1e-30",      "1e30",
                                      "-1e30", "99999", "2147483647", "-2147483648"};
constexpr const char* OddValues[] = {"null", "true", "false", "0", "\"\"", "[]", "{}", "[null]"};

int Setting(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable counts as 1. One that is set to something other than a number makes
    // std::stoi throw.
    return value ? std::stoi(value) : 1;
}

std::filesystem::path EvidenceFile() {
    // There is a current test only while one is running, so this must not be called from outside a
    // test. The process id keeps parallel runs apart.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           fmt::format("ovelin-{}-{}-{}", test->name(), AbuseSeed(), getpid());
}

bool IsNumber(std::string_view value) {
    return value.find_first_of("-0123456789") == 0;
}

/// Every value of a JSON text, at any depth. Keys are left out.
std::vector<std::string_view> ValuesOf(std::string_view text) {
    // The views point into the text and hold only until it is changed. A container is added when
    // it closes, after its contents: {"a": [1, 2]} gives 1, then 2, then [1, 2], then the whole.
    std::vector<std::string_view> values;
    std::vector<std::size_t> open;
    for (std::size_t at = 0, end = 0; at < text.size(); at = end) {
        end = at + 1;
        if (text[at] == '[' || text[at] == '{') {
            open.push_back(at);
        } else if (text[at] == ']' || text[at] == '}') {
            // Damaged text may close more than it opened. The scan then stops and keeps what it
            // has found.
            if (open.empty()) break;
            values.push_back(text.substr(open.back(), end - open.back()));
            open.pop_back();
        } else if (text[at] == '"') {
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            // Skipping an escaped character can run past the end of a text that breaks off inside
            // a string, hence the limit.
            end = std::min(end + 1, text.size());
            if (!text.substr(end).starts_with(':')) values.push_back(text.substr(at, end - at));
        } else if (text[at] == '-' || std::isalnum(static_cast<unsigned char>(text[at]))) {
            end = std::min(text.find_first_of(",]} \n", at), text.size());
            values.push_back(text.substr(at, end - at));
        }
    }
    return values;
}

/// Another value that looks like this one, and so may well be accepted in its place.
std::string_view Likeness(std::string_view value, const std::vector<std::string_view>& values,
                          Random& random) {
    if (IsNumber(value)) return AnyOf(OddNumbers, random);
    if (value == "true") return "false";
    if (value == "false") return "true";
    // This ends because the value is itself among the values. If it is the only one of its kind,
    // it comes back unchanged.
    for (;;) {
        const std::string_view other = AnyOf(values, random);
        if (other.front() == value.front()) return other;
    }
}

void ChangeValue(std::string& text, Random& random) {
    const std::vector<std::string_view> values = ValuesOf(text);
    if (values.empty()) return;
    const std::string_view value = AnyOf(values, random);
    // The offset has to be taken before the text is edited, since an edit can move the characters
    // that the view points to.
    const auto start = static_cast<std::size_t>(value.data() - text.data());

    // For a value at the very start, start - 1 wraps round and the search covers the whole text,
    // so the next line tests start first. A comma before the value means that it is a later item
    // of an array.
    const std::size_t before = text.find_last_not_of(" \n", start - 1);
    const bool isLaterItem = start > 0 && before != std::string::npos && text[before] == ',';
    // Kinds 0 and 1 drop or double a later array item, and for other values fall through to a
    // likeness, as 3 to 7 do. The likeness is copied into a string first, because it may be a view
    // into the very text being replaced.
    const int kind = random.Next(8);
    // The comma goes along with the item: dropping the 2 from [1, 2] erases three characters and
    // leaves [1].
    if (isLaterItem && kind == 0) text.erase(before, start + value.size() - before);
    else if (isLaterItem && kind == 1) text.insert(start, fmt::format("{},", value));
    else if (kind == 2) text.replace(start, value.size(), AnyOf(OddValues, random));
    else text.replace(start, value.size(), std::string(Likeness(value, values, random)));
}

} // namespace

int AbuseSeed() {
    return Setting("OVELIN_ABUSE_SEED");
}

int AbuseCount(int usual) {
    return usual * Setting("OVELIN_ABUSE_FACTOR");
}

std::string JsonMutation(const std::string& text, Random& random) {
    if (random.Next(4) == 0) return Mutation({text}, random);
    std::string result = text;
    // Each edit collects the values afresh, as the one before it has shifted them.
    for (int edits = random.Range(1, 4); edits > 0; --edits) ChangeValue(result, random);
    return result;
}

void Abuse(int usual, const std::function<void(Random&)>& attempt) {
    // One generator serves all rounds, so a failing round can be repeated only by running from the
    // first round with the same seed.
    Random random(AbuseSeed());
    int accepted = 0;
    for (int round = 0; round < AbuseCount(usual); ++round) {
        try {
            attempt(random);
            ++accepted;
        } catch (const DataError& error) {
            // A refusal must also say something: an empty message fails the test.
            EXPECT_STRNE(error.what(), "");
        } catch (...) {
            ADD_FAILURE() << "No DataError: " << Describe(std::current_exception());
        }
        // Expectations that failed inside the attempt count too. The return skips the removal
        // below, so the input that failed stays on disk under the name given here.
        ASSERT_FALSE(testing::Test::HasFailure())
            << "Seed " << AbuseSeed() << ", round " << round << ", input " << EvidenceFile();
    }
    EXPECT_GT(accepted, 0);
    std::filesystem::remove(EvidenceFile());
}

std::string Evidence(std::string input) {
    Overwrite(EvidenceFile(), input);
    return input;
}

void Overwrite(const std::filesystem::path& file, std::string_view content) {
    // A file that is merely truncated gets written through to the disk, which takes far longer.
    std::filesystem::remove(file);
    // The temporary stream closes at the end of this statement, so the content has been handed
    // over before the caller goes on. Binary mode keeps damaged bytes as they are.
    std::ofstream(file, std::ios::binary) << content;
}

} // namespace ovelin::test
