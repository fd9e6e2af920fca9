/*
 * Damages the game's own levels, templates, rigs, languages and variants, and checks that each is
 * either accepted or properly refused. The MutatedAssets tests share one fixture and load the
 * damaged data straight into its world, clearing the stage where a round needs an empty one. The
 * last two tests run the whole game instead, where a bad file may end in the main menu or get
 * stuck, but must leave a message. Inputs pass through Evidence before they are loaded, and every
 * random choice comes from the generator that Abuse hands over, so a seed repeats a run.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "campaign/loading/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/object_template.h"
#include "engine/skeleton/rig_renderer.h"
#include "foundation/localization/localizations.h"
#include "levels/authoring/variants/variant_loader.h"
#include "match/setup/level_check.h"
#include "play/abuse/abuse.h"
#include "support/network/mutation.h"
#include "support/play/running_game.h"
#include "support/project_root.h"

namespace ovelin::test {
namespace {

using testing::HasSubstr;

constexpr IVec2 TinyScreen{128, 72};

// Reads the sound levels from the project. The tests damage copies of these texts and leave the
// files themselves alone.
std::vector<std::string> LevelTexts(World& world) {
    std::vector<std::string> texts;
    for (const std::string& path : world.GetScenes().BuildList()) {
        if (path.starts_with("Assets/Levels/")) texts.push_back(ReadFile(ProjectRoot() / path));
    }
    return texts;
}

/// The engine with all of the game's components, drawing every frame.
struct MutatedAssets : testing::Test {
    // The components have to be registered before the first level or template that names them is
    // loaded.
    MutatedAssets() {
        app::RegisterGameComponents(Game->GetComponentRegistry());
        Graphics::Of(*Game).DrawsScreen = true;
    }

    std::vector<std::string> TextsOf(std::string_view extension) const {
        std::vector<std::string> texts;
        for (const std::string& name : Game->GetAssets().Names(extension)) {
            // Mutant is the file that the Rigs test overwrites. It starts out empty and would be
            // no sound text to begin from.
            if (name != "Mutant")
                texts.push_back(ReadFile(Game->GetAssets().File(name, extension)));
        }
        return texts;
    }

    /// Empties the world, but for a camera and the canvas that it gives.
    SceneObject& ClearStage() {
        // Unloading comes first, so the camera and canvas made here are the only ones. The canvas
        // returned is gone again after the next unloading.
        Game->GetScenes().UnloadAll();
        Game.Make(R"({"components": {"Camera": {}}})");
        return Game.Make(R"({"components": {"Canvas": {"Mode": "World"}}})");
    }

    void LoadLevel(const std::string& text) const {
        Game->GetScenes().UnloadAll();
        Game->GetScenes().Load("Mutant.scene", JsonView::Parse(text, "Mutant.scene"));
    }

    // Both files start empty so that their names can be found. Rigs and Languages overwrite them
    // with a new mutation in each round before loading.
    TestGame Game{{.Size = TinyScreen,
                   .ExtraAssets = {{"Mutant.rig", ""}, {"StreamingAssets/Finnish.json", ""}}}};
};

TEST_F(MutatedAssets, Levels) {
    const std::vector<std::string> levels = LevelTexts(*Game);
    Abuse(100, [&](Random& random) {
        LoadLevel(Evidence(JsonMutation(AnyOf(levels, random), random)));
        // A level that loads may still be refused by the check, and Abuse counts a DataError from
        // either as a refusal.
        match::CheckLevel(Game->GetScenes(), "Mutant.scene");
    });
    // A damaged level may log errors while it loads. They are allowed here, so they are taken and
    // not looked at.
    Game.TakeErrors();
}

TEST_F(MutatedAssets, Templates) {
    const std::vector<std::string> templates = TextsOf(ObjectTemplate::Extension);
    Abuse(150, [&](Random& random) {
        // The stage is cleared while the arguments are worked out, so nothing of the last round's
        // template is left when Make begins.
        Game.Make(Evidence(JsonMutation(AnyOf(templates, random), random)), &ClearStage());
        // No frame is stepped, since components start only among the services of their screens.
        Game->GetScenes().FindComponent<Camera>()->Render();
    });
    Game.TakeErrors();
}

TEST_F(MutatedAssets, Rigs) {
    const std::vector<std::string> rigs = TextsOf(".rig");
    Abuse(200, [&](Random& random) {
        // The mutation takes the way through the disk, because RigData::Load is given the name of
        // an asset and not a text.
        Overwrite(Game->GetAssets().File("Mutant", ".rig"),
                  Evidence(JsonMutation(AnyOf(rigs, random), random)));
        const std::shared_ptr<RigData> data = RigData::Load(Game->GetAssets(), "Mutant");

        ClearStage();
        Rig& rig = Game->GetScenes().CreateObject("Rig").AddComponent<RigRenderer>(data).GetRig();
        rig.SetSkin(AnyOf(data->Skins, random).Name);
        // Each animation goes onto a random track and loops, so earlier ones on other tracks play
        // on and mix with it. Whatever they do to the pose, the number of bones must stay that of
        // the data.
        for (const RigAnimationPtr& animation : data->Animations) {
            rig.Play(random.Next(Rig::TrackCount), animation, Loop::Yes);
            rig.Advance(random.Value());
            EXPECT_EQ(rig.Bones().size(), data->Bones.size());
        }
        // Draws the rig in its last pose, so that damage which only shows in rendering is met as
        // well.
        Game.Step();
    });
}

TEST_F(MutatedAssets, Languages) {
    namespace files = foundation::Localizations;
    // The Russian texts are the sound original. Their mutations are written to the Finnish file,
    // which the project's own texts do not depend on.
    const std::string text = ReadFile(files::GetPathToFile(SystemLanguage::Russian));
    Graphics::Of(*Game).DrawsScreen = false;
    Abuse(150, [&](Random& random) {
        Overwrite(files::GetPathToFile(SystemLanguage::Finnish),
                  Evidence(JsonMutation(text, random)));
        const auto response = std::make_shared<files::LocalizationResponse>();
        Game.Run(files::RequestLocalization(SystemLanguage::Finnish, *response));

        const std::vector<std::string> errors = Game.TakeErrors();
        // A refusal is expected in the log and not as an exception: either there is a localization
        // and no error, or errors and no localization. Abuse therefore counts a refused file as
        // accepted too.
        EXPECT_EQ(errors.empty(), response->Localization != nullptr);
        // Each also holds for an empty list, so this says nothing about the rounds that went well.
        EXPECT_THAT(errors, testing::Each(HasSubstr("Finnish.json")));
        Game.TakeWarnings();
    });
}

TEST_F(MutatedAssets, Variants) {
    const std::vector<std::string> levels = LevelTexts(*Game);
    const levels::VariantLoader loader(Game->GetScenes());
    std::vector<std::uint8_t> sound;
    Abuse(200, [&](Random& random) {
        // Picks an undamaged level in the first round and again in about one round of fifty, and
        // keeps its variant data as the sound state for the rounds between.
        if (sound.empty() || random.Next(50) == 0) {
            LoadLevel(AnyOf(levels, random));
            sound = loader.CreateVariantData();
        }
        // An accepted mutation has changed the scene in the round before, so the sound state is
        // put back before each attempt. The comparison after a refusal relies on this.
        loader.LoadVariant(sound);
        // Variant data is binary, so its bytes are damaged directly and not as JSON. It becomes a
        // string only for Mutation and Evidence, and is turned back into bytes for the loader.
        const std::string data = Evidence(Mutation({{sound.begin(), sound.end()}}, random));
        try {
            loader.LoadVariant(std::vector<std::uint8_t>(data.begin(), data.end()));
        } catch (const DataError&) {
            // The loader must not stop halfway: after a refusal, saving the scene again has to
            // give the very bytes it was restored from. The error is then thrown on, so that Abuse
            // still counts a refusal.
            EXPECT_EQ(loader.CreateVariantData(), sound) << "a refusal changes nothing";
            throw;
        }
        match::CheckLevel(Game->GetScenes(), "Mutant.scene");
    });
}

TEST(MutatedLevels, AreShownOrLeadBackToTheMenu) {
    const std::string path = "Assets/Levels/Part_1.1_Test/Level1.scene";
    // The texts are copied out of a world that lasts only for this statement, before the game with
    // the emptied level file is made.
    const std::vector<std::string> levels = LevelTexts(*TestWorld());
    // Extra assets are named from below Assets/, so the path is cut behind its first slash and
    // begins with Levels/.
    RunningGame game({.Size = TinyScreen,
                      .ExtraAssets = {{path.substr(path.find('/') + 1), ""}},
                      .Levels = {{path}}});
    Abuse(10, [&](Random& random) {
        // One game runs through all rounds and finds a new file under the same path each time, so
        // a round may begin in the level or in the menu, wherever the last one ended.
        Overwrite(game->GetAssets().FindPath(path).value(),
                  Evidence(JsonMutation(AnyOf(levels, random), random)));
        game.OpenLevel(path);
        game.Step(5);
        const std::vector<std::string> errors = game.TakeErrors();
        if (game.LoadedScene() == path) {
            // What merely spoils its looks is logged, and the level is played all the same.
            EXPECT_TRUE(game.Find("Pause")) << testing::PrintToString(errors);
        } else {
            // There are only two proper ends: the level with its pause button, or the main menu
            // with an error that names the level's file.
            EXPECT_EQ(game.LoadedScene(), campaign::SceneLoader::MainMenuScene);
            EXPECT_THAT(errors, testing::Contains(HasSubstr("Level1.scene")));
        }
    });
}

/// A game with a damaged template or menu may well get stuck, but not without saying why.
TEST(MutatedTemplates, CrashNeitherTheMenuNorALevel) {
    const std::filesystem::path folder = ProjectRoot() / "Assets";
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() == ObjectTemplate::Extension) files.push_back(file);
    }
    // A directory is walked in no fixed order, so without sorting the same seed could pick another
    // file elsewhere.
    std::ranges::sort(files);
    const std::vector<std::string> scenes = TestWorld()->GetScenes().BuildList();
    Abuse(2, [&](Random& random) {
        // About a quarter of the rounds damage the main menu's scene, and the others a template.
        const auto file = random.Next(4) == 0 ? ProjectRoot() / campaign::SceneLoader::MainMenuScene
                                              : AnyOf(files, random);
        const std::string path = file.lexically_relative(folder);
        const std::string text = Evidence(JsonMutation(ReadFile(file), random));
        // The damaged file is given to the game when it is made, so each round needs a new game.
        RunningGame game({.Size = TinyScreen, .ExtraAssets = {{path, text}}});
        const std::string stuck = ErrorOf([&] {
            const std::string& scene = AnyOf(scenes, random);
            game.FinishLoading();
            // Scenes that are not levels are not opened, and those rounds merely let the main menu
            // run on.
            if (scene.find("Part_") != std::string::npos) game.OpenLevel(scene, {});
            game.Step(5);
        });
        // An exception passes as long as something was logged. With an empty log the steps above
        // must have run through, for which ErrorOf gives this very text.
        if (game.TakeErrors().empty()) {
            EXPECT_EQ(stuck, "nothing was thrown");
        }
    });
}

} // namespace
} // namespace ovelin::test
