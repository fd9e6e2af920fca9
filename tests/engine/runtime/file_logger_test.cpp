/*
 * Writes values of several kinds to the game's log, then compares the whole file byte for byte.
 */
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/platform/simple_file_logger.h"
#include "support/game/test_game.h"

namespace ovelin::test {
namespace {

using namespace engine;

TEST(SimpleFileLogger, AppendsToALogInTheDataFolderAndReportsOneThatCannotBeWritten) {
    const TestGame game({.Size = {32, 32}});
    auto& logger = game->Get<SimpleFileLogger>();
    const auto toString = [](int value) { return std::to_string(value); };
    const int seven = 7;
    logger.LogToFile("first");
    logger.LogToFile(&seven, toString);
    logger.LogToFile(static_cast<const int*>(nullptr), toString);
    logger.LogEnumerableToFile(std::vector{1, 2}, toString);

    std::ifstream file(game.DataFolder() / "log.txt");
    // Text stands between line breaks, while a single value gets none, so 7 and null touch. The
    // null pointer never reaches toString, which takes an int.
    EXPECT_EQ(std::string(std::istreambuf_iterator(file), {}), "\nfirst\n7null\n1\n2\n\n");

    // The folder does not exist, and the logger must report that instead of creating it.
    logger.Path = game.DataFolder() / "missing" / "log.txt";
    EXPECT_THROW(logger.LogToFile("lost"), DataError);
}

} // namespace
} // namespace ovelin::test
