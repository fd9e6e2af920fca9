/*
 * Starts the game at its main menu with levels that have nothing to play, so that menu tests need
 * not win any match. MenuSettings fills in what a test leaves out and replaces the level factory,
 * and MenuGame passes its settings through it before the base class sees them. Complete and
 * SelectedTile then drive the running menu.
 */
#include "play/menu/menu_game.h"

#include "campaign/menu/chapters/slide.h"
#include "rules/field/game_field.h"

namespace ovelin::test {
namespace {

using namespace campaign;

// Takes the place of a match. It reports that it is not loading, so waiting for a level ends at
// once, and its state is null until one is set.
class LevelWithoutMatch final : public ILevel {
public:
    void Start(const MatchStartParameter& /*parameter*/) override {}
    bool IsLoading() const override { return false; }
    void Restart(MatchStartReason /*reason*/,
                 const std::optional<std::string>& /*state*/) override {}
    const Ref<rules::GameField>& InitialState() const override { return _field; }
    void SetInitialState(Ref<rules::GameField> field) override { _field = std::move(field); }

private:
    Ref<rules::GameField> _field;
};

} // namespace

std::string LevelPath(int chapter, int number, bool isHard) {
    return fmt::format("Assets/Levels/Part_{}.1_Test/Level{}{}.scene", chapter, number,
                       isHard ? "Hard" : "");
}

PlaySettings MenuSettings(PlaySettings settings) {
    // Hard levels continue the numbering of the normal ones: chapter 1 has 19 and 5, so its number
    // 20 is "Level20Hard.scene".
    const struct { int Number, Normal, Hard; } chapters[] = {{1, 19, 5}, {2, 21, 5}, {3, 26, 6}};

    if (!settings.Levels) {
        settings.Levels.emplace();
        for (const auto& [chapter, normal, hard] : chapters) {
            for (int number = 1; number <= normal + hard; ++number) {
                settings.Levels->push_back(LevelPath(chapter, number, number > normal));
            }
        }
    }
    for (const std::string& path : *settings.Levels) {
        // An asset that the test has supplied for a level is kept, as try_emplace adds just the
        // missing ones.
        settings.ExtraAssets.try_emplace(path.substr(path.find('/') + 1), R"({"objects": []})");
    }

    // The test's own replacement is captured before the member is overwritten. It runs after the
    // factory is registered, so its registrations come last.
    settings.Replace = [more = settings.Replace](ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_shared<LevelFactory>([](MatchType, const LevelDataPtr&) {
            return std::make_shared<foundation::Disposable<ILevel>>(
                std::make_shared<LevelWithoutMatch>(), [] {});
        }));
        if (more) more(builder);
    };
    return settings;
}

MenuGame::MenuGame(const PlaySettings& settings) : RunningGame(MenuSettings(settings)) {
    FinishLoading();
}

void MenuGame::Complete(int chapter, int levels) {
    const auto campaign = Resolve<ICampaign>();
    const auto& records = campaign->TryGetChapter(chapter)->GetLevels();
    // The chapter must have at least this many levels, since the span does not check it. Hard
    // levels count as well, after the normal ones.
    for (const auto& level : std::span(records).first(static_cast<std::size_t>(levels))) {
        campaign->CompleteLevel(*level, true);
    }
    Resolve<SceneLoader>()->LoadLab(true);
    FinishLoading();
}

std::string MenuGame::SelectedTile() {
    StepSeconds(1.5f);
    for (const Slide* tile : (*this)->GetScenes().FindComponents<Slide>()) {
        if (tile->IsSelected()) return tile->Object().Name;
    }
    // Empty when no tile is selected.
    return {};
}

} // namespace ovelin::test
