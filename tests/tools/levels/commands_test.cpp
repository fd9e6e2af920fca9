/*
 * Tests building, checking and finding levels on a temporary copy of the folders that a build
 * needs. The fixture writes sketches through Files and runs Tool on the same project, and the
 * tests then look at the files this leaves and at the messages gathered in Output. The real
 * project is read but not written.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/json_codecs.h"
#include "engine/core/error.h"
#include "levels/authoring/commands.h"
#include "support/project_root.h"
#include "support/temp_folder.h"

namespace ovelin::levels {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Six sockets in a row, numbered from 0. The moves 0>2 and 2>4 bring the player next to Z in 5 and
// win, hence the limit of 2 that the tests below expect.
constexpr const char* TwoJumps = "board:\n P   .   .   .   .   Z\n";

/// A working copy with what levels are made of, but no level.
class LevelCommands : public testing::Test {
protected:
    LevelCommands() {
        for (const char* folder :
             {"Assets/Board", "Assets/Templates/Match", "tools/levels/icons"}) {
            // fs::copy does not make missing parents of its target, so the whole path is made
            // beforehand.
            fs::create_directories(Folder.Path() / folder);
            fs::copy(test::ProjectRoot() / folder, Folder.Path() / folder,
                     fs::copy_options::recursive);
        }
        // A scene that is no level, to show that a build keeps it in the list.
        WriteFile(Files.SceneListFile(), R"(["Assets/Scenes/Title.scene"])");
        Tool.Tries = 10;
    }

    void Build(const LevelName& name, std::string_view sketch) {
        WriteFile(Files.SketchFile(name), sketch);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Tool.Build({name})) << Output.str();
    }

    // The order of these members matters: Files needs the path of Folder, and Tool needs Files and
    // Output.
    test::TempFolder Folder;
    Project Files{Folder.Path()};
    std::ostringstream Output;
    Commands Tool{Files, Output};
    LevelName Level{"Part_1.1_Test", "Level2"};
};

TEST_F(LevelCommands, BuildListsLevelsInTheOrderOfTheCampaign) {
    // Built out of order on purpose. In the list, Level2 comes before Level10, as numbers and not
    // as text, and Level1Hard follows the plain levels of its part.
    for (const LevelName& name : {LevelName{"Part_2.1_Test", "Level1"},
                                  {"Part_1.1_Test", "Level1Hard"},
                                  {"Part_1.1_Test", "Level10"},
                                  Level})
        Build(name, TwoJumps);

    const JsonView list = JsonView::Parse(ReadFile(Files.SceneListFile()), "the list");
    EXPECT_THAT(FromJson<std::vector<std::string>>(list),
                ElementsAre("Assets/Scenes/Title.scene", "Assets/Levels/Part_1.1_Test/Level2.scene",
                            "Assets/Levels/Part_1.1_Test/Level10.scene",
                            "Assets/Levels/Part_1.1_Test/Level1Hard.scene",
                            "Assets/Levels/Part_2.1_Test/Level1.scene"));
    // The file is named after the scene's path without its slashes, and its ActionsLimit is the
    // length of the two-move win.
    EXPECT_EQ(
        ReadFile(Folder.Path() / "Assets/LevelGoals/AssetsLevelsPart_1.1_TestLevel2.scene.json"),
        R"({"GameGoal": 0, "GameMode": 0, "ActionsLimit": 2, "IsActionsLimited": true})"
        "\n");

    EXPECT_EQ(Files.Find({"1"}).size(), 3);
    EXPECT_THAT(Files.Find({"1.1/2"}), ElementsAre(Level));
    // Neither Level10 nor Level1Hard answers to number 1, and a pattern that finds nothing is an
    // error.
    EXPECT_THROW(Files.Find({"1.1/1"}), DataError);
}

TEST_F(LevelCommands, CheckFailsForALevelThatWasChangedByHand) {
    // Each case swaps one text in one built file. A limit of 1 is too short for the two recorded
    // moves, 0 and 100 lie just beyond the allowed range, and 3 is allowed but no longer agrees
    // with the goals file, which still says 2.
    const struct {
        fs::path File;
        std::string Before;
        std::string After;
        std::string Complaint;
    } cases[] = {
        {Files.SceneFile(Level), R"("RoundsLimit": 2)", R"("RoundsLimit": 1)", "the hints lose"},
        {Files.SceneFile(Level), R"("RoundsLimit": 2)", R"("RoundsLimit": 0)", "outside 1 to 99"},
        {Files.SceneFile(Level), R"("RoundsLimit": 2)", R"("RoundsLimit": 100)", "outside 1 to 99"},
        {Files.SceneFile(Level), R"("RoundsLimit": 2)", R"("RoundsLimit": 3)", ".json is stale"},
        {Files.SceneFile(Level), "SocketWithSleepOvelin", "SocketWithOvelin", ".svg is stale"},
        {Files.SceneListFile(), "Level2", "Level3", "the scene list is stale"},
    };
    for (const auto& [file, before, after, complaint] : cases) {
        // Building again undoes the damage of the case before, and the check that follows shows
        // that a later failure comes from this edit alone.
        Build(Level, TwoJumps);
        ASSERT_TRUE(Tool.Check({Level}));

        std::string text = ReadFile(file);
        // If the text were missing, replace would throw std::out_of_range, so no case can pass
        // without its edit.
        WriteFile(file, text.replace(text.find(before), before.size(), after));
        // Drops earlier messages, so that the complaint must come from the next check.
        Output.str("");
        EXPECT_FALSE(Tool.Check({Level})) << complaint;
        EXPECT_THAT(Output.str(), HasSubstr(complaint));
    }
}

// A move reaches two sockets at most, so the blocks in 2 and 3 cannot be passed. The first build
// gives the failed one something to spoil.
TEST_F(LevelCommands, ASketchWithoutAWinLeavesTheLevelAsItWas) {
    Build(Level, TwoJumps);
    WriteFile(Files.SketchFile(Level), "board:\n P   .   X   X   .   Z\n");

    EXPECT_FALSE(Tool.Build({Level}));
    EXPECT_TRUE(Tool.Check({Level}));
}

} // namespace
} // namespace ovelin::levels
