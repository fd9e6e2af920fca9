/*
 * Plays the real application through its screen and checks what it shows against the rules' own
 * state. Input goes in as taps, and results are read back from the scopes and scene objects of the
 * running world. Waiting is done by stepping long frames, in most places through Await, so time is
 * simulated and a wait that fails ends in an error. What belongs to a match can vanish on any
 * frame, so many methods ask for a match first, and some ask again after a tap or a step.
 */
#include "play/whole/whole_game.h"

#include <chrono>
#include <set>

#include <fmt/ranges.h>

#include "board/camera/match_camera.h"
#include "board/touch/highlighted_actions.h"
#include "board/touch/touch_interfaces.h"
#include "campaign/loading/scene_loader.h"
#include "campaign/progress/campaign_interface.h"
#include "cellviews/jelly/jelly_view.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/desktop/address_opener.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/runtime/main_loop.h"
#include "foundation/async/enumerator_lock.h"
#include "foundation/bubble/dialog_bubble.h"
#include "foundation/cameras/camera_curtain.h"
#include "foundation/cameras/main_screen_image_effect.h"
#include "match/hints/hinter.h"
#include "match/lesson.h"
#include "match/match_root.h"
#include "match/moves/computer_action_performer.h"
#include "match/screens/abilities/ability_button.h"
#include "match/screens/pause/pause_button.h"
#include "play/whole/steady_thinking.h"
#include "rules/game/game_action_history.h"
#include "rules/residents/jelly_cell.h"
#include "rules/views/view_component.h"

namespace ovelin::test {
namespace {

using namespace rules;

constexpr float LongFrame = std::chrono::duration<float>(LongestFrame).count();
/// In seconds. While the player is walled in, the computer may fill the whole board alone.
constexpr float Patience = 600;
/// No board and no control lies there.
constexpr Vec2 Corner{1, 1};
/// In world units. Neighbouring sockets are more than twice as far apart.
constexpr float FarthestFromSocket = 0.5f;

// Swallows the address, so that a tap on a link during a run opens nothing on the desktop.
class NoBrowser final : public IAddressOpener {
public:
    void Open(const std::string& /*address*/) override {}
};

PlaySettings SettingsFor(const std::filesystem::path& dataFolder) {
    return {
        .Size = Window::MinimumSize,
        .DataFolder = dataFolder,
        .Replace = [](ContainerBuilder& builder) { builder.Register<NoBrowser, IAddressOpener>(); },
    };
}

} // namespace

// The order matters: the seed is set before the first frame, so that whatever this frame draws
// already depends on it. SteadyThinking calls FindMatch, which reads `_application`, so the scope
// has to be resolved before that system is added.
WholeGame::WholeGame(const std::filesystem::path& dataFolder, int seed, int thinkingFrames)
    : GameInLevel(SettingsFor(dataFolder)) {
    (*this)->GetRandom().Seed(seed);
    Step();
    _application = Resolve<Scope>();
    (*this)->Add<SteadyThinking>([this] { return FindMatch(); }, seed, thinkingFrames);
    Await("the main menu", [this] { return !IsLoading(); });
}

std::vector<campaign::ChapterPtr> WholeGame::Chapters() {
    std::vector<campaign::ChapterPtr> chapters;
    // Chapters are numbered from 1, and the first number without a chapter ends the list.
    for (int number = 1; auto chapter = Resolve<campaign::ICampaign>()->TryGetChapter(number);
         ++number) {
        chapters.push_back(std::move(chapter));
    }
    return chapters;
}

void WholeGame::Hurry(int frames) {
    for (int frame = 0; frame < frames; ++frame) (*this)->Step(LongFrame);
}

// The condition is tested before the clock, so one that already holds costs no frame, and one that
// comes true on the last frame still counts. A wait begun at second 20 gives up at the first test
// at or after second 620.
void WholeGame::Await(const std::string& awaited, const std::function<bool()>& isDone) {
    const Clock& clock = (*this)->GetClock();
    for (const double limit = clock.Time + Patience; !isDone(); Hurry()) {
        if (clock.Time < limit) continue;
        const std::string held = IsInMatch() ? WhatHoldsThePlayer() : "";
        throw std::runtime_error(fmt::format("Waited in vain for {} in {}, which shows {}{}",
                                             awaited, LoadedScene(), ShownTexts(),
                                             held.empty() ? "" : ", held by " + held));
    }
}

void WholeGame::Use(const std::string& button) {
    // Both conditions must hold in the same frame, since a button of the outgoing scene may still
    // be there while the next one loads.
    Await(button, [&] { return !IsLoading() && CanTap(button); });
    TapButton(button);
}

// There are two loads to wait for, that of a scene and that of a level within it. The level is
// asked for only in a match.
bool WholeGame::IsLoading() {
    return Resolve<campaign::SceneLoader>()->IsLoading() ||
           (IsInMatch() && Get<campaign::ILevel>()->IsLoading());
}

bool WholeGame::IsPlayersTurn() {
    return WhatHoldsThePlayer().empty();
}

// Gathers the reasons instead of stopping at the first, so that a failed wait names them together,
// as in "a move, a hidden pause button". No match and loading return early, because the later
// questions need a match that is ready.
std::string WholeGame::WhatHoldsThePlayer() {
    if (!IsInMatch()) return "no match";
    if (IsLoading()) return "loading";
    std::vector<std::string> holds;
    const auto hold = [&holds](bool isHeld, const char* what) {
        if (isHeld) holds.emplace_back(what);
    };
    hold(Game().IsOver(), "the game's end");
    if (!Game().Field().CurrentPlayer().IsLocal()) {
        using State = match::ComputerActionPerformer::MoveCalculationState;
        // Indexed by the number of the state, so the texts must stay in the order of the enum.
        static constexpr const char* States[] = {"idle", "thinking", "ready to move"};
        const State state = Get<match::ComputerActionPerformer>()->State();
        holds.push_back(fmt::format("the computer's turn, {}", States[static_cast<int>(state)]));
    }
    hold(Get<foundation::EnumeratorLock>()->IsTaken(), "a move");
    hold(Get<GameActionHistory>()->IsUndoing(), "an undo");
    hold(Get<match::Hinter>()->IsHinting(), "a hint");
    hold(Get<foundation::CameraCurtain>()->IsSet(), "a curtain");
    hold(Get<match::PauseButton>()->IsPaused(), "the pause");
    hold(!CanTap("Pause"), "a hidden pause button");
    return fmt::format("{}", fmt::join(holds, ", "));
}

// True for as long as a lesson is performing, even when no bubble is shown and nothing is tapped.
// The lesson is asked again after the first tap, which may have ended it.
bool WholeGame::AttendLesson() {
    if (!IsInMatch() || !Get<match::ILesson>()->IsPerforming()) return false;
    if ((*this)->GetScenes().FindComponent<foundation::DialogBubble>()) {
        Tap(Corner);
        // One bubble waits for this button, which closes any other as well.
        if (const auto mode = FindButton("Mode"); mode && Get<match::ILesson>()->IsPerforming())
            Tap(*mode);
    }
    return true;
}

std::vector<GameAction> WholeGame::OpenActions() {
    // A clone, since listing a player's actions changes what the live game goes by.
    const Ref<IGame> game = Game().Clone();
    Player& player = game->Field().CurrentPlayer();
    // Duplicates are kept because two cells may reach the same socket while the lesson blocks the
    // touch on only one of them. Without the other, a permitted move would be missing.
    player.InvalidatePossibleActions(game->Field(), /*withoutDuplicates=*/false);

    std::vector<GameAction> actions;
    const auto blocker = Get<board::ISocketTouchBlocker>();
    for (const GameAction& action : player.PossibleActions()) {
        if (!blocker->IsTouchDownBlocked(action.SourceSocketId())) actions.push_back(action);
    }
    return actions;
}

// Searches on a clone, so the live game keeps its own list of actions. Call it only during a
// match, as the scope from FindMatch is dereferenced.
std::vector<GameAction> WholeGame::BestTurn() {
    const Ref<IGame> game = Game().Clone();
    Player& player = game->Field().CurrentPlayer();
    player.InvalidatePossibleActions(game->Field(), /*withoutDuplicates=*/true);
    return CalculatorOf(*FindMatch(), *Get<DecisionTreeFactory>())
        .CalculateHint(player.Id(), *game);
}

// False means that the target did not light up or that tapping it changed nothing. The caller may
// then try another action.
bool WholeGame::TryPlay(const GameAction& action) {
    if (const auto* ability = action.As<UseAbilityFromInventoryAction>()) {
        const auto buttons = (*this)->GetScenes().FindComponents<match::AbilityButton>();
        // The slot's number is used as an index into the ability buttons found, so slot 2 needs at
        // least three buttons.
        const auto slot = static_cast<std::size_t>(ability->SlotId());
        if (slot >= buttons.size()) return false;
        Tap(ScreenCenterOf(buttons[slot]->Object()));
    } else {
        // A second press on a selected cell would let go of it.
        Tap(Corner);
        if (IsInMatch()) TapSocket(action.SourceSocketId().value());
    }

    const int target = action.TargetSocketId();
    if (!IsInMatch() || !Get<board::IHighlightedActions>()->Get(target)) return false;
    // The game and the lock are fetched before the tap, because the tap may end the match, and
    // they are still read afterwards.
    const Ref<IGame> game(Game());
    const std::string before = game->Field().GetState();
    const auto lock = Get<foundation::EnumeratorLock>();
    TapSocket(target);
    // A move that is still being shown holds the lock, perhaps before the field has changed. One
    // that is already over has let go of it but left another state. Either is enough.
    return lock->IsTaken() || game->Field().GetState() != before;
}

// Passes at the first frame without a fault, and throws the latest fault if all 120 frames had
// one.
void WholeGame::CheckViews() {
    // What has left the board takes a moment to vanish, and so does a veil.
    constexpr int FramesToVanish = 120;
    std::string fault;
    for (int frame = 0; frame < FramesToVanish; ++frame, Hurry()) {
        // The match may end meanwhile, and with it the level's scope.
        if (!IsInMatch() || IsLoading()) return;
        fault = FaultOfViews() + FaultOfPicture();
        if (fault.empty()) return;
    }
    throw std::runtime_error(fmt::format("In {}, {}", LoadedScene(), fault));
}

WholeGame::Census WholeGame::TakeCensus() {
    // Until the last sound has faded.
    constexpr int FramesToRest = 100;
    Await("the main menu", [this] { return !IsLoading() && !IsInMatch(); });
    Hurry(FramesToRest);

    World& world = **this;
    std::size_t objects = 0;
    // Inactive objects count too, or those that were hidden and never destroyed would go
    // unnoticed.
    world.GetScenes().Visit(Inactive::Include, [&objects](SceneObject&) { ++objects; });
    return {{"objects", objects},
            {"routines", world.GetScheduler().RunningCount()},
            {"textures", Graphics::Of(world).LiveTextures()},
            {"sound sources", world.Get<AudioDevice>().LiveSourceCount()}};
}

std::string WholeGame::FaultOfPicture() {
    const Scenes& scenes = (*this)->GetScenes();
    if (scenes.FindComponent<board::MatchCamera>()->Screenshot()) return "the board is frozen";
    for (const auto* effect : scenes.FindComponents<foundation::MainScreenImageEffect>()) {
        const std::string& camera = effect->Object().Name;
        // Desaturation is a fault even on a disabled effect, since it would show once the effect
        // is enabled again. The amount matters only while the effect is enabled: 0.5 is veiled, 1
        // is clear.
        if (effect->Desaturation > 0) return camera + " is grey, or will be when next veiled";
        if (effect->IsEnabled() && effect->Amount < 1) return camera + " is veiled";
    }
    return "";
}

// Pairs residents with views by elimination: the set starts with every view in the scenes, each
// resident strikes out its own, and whatever is left over belongs to nobody.
std::string WholeGame::FaultOfViews() {
    std::set<const SceneObject*> spare;
    for (const auto* view : (*this)->GetScenes().FindComponents<cellviews::SceneObjectViewBase>())
        spare.insert(&view->Object());

    const GameField& field = Game().Field();
    for (const ISocketResident* resident : field.GetAllResidents()) {
        const auto name = fmt::format("{} in {}", NameOf(resident->Kind()), resident->SocketId());
        SceneObject* view = resident->View();
        // Nothing is erased when the resident has no view, when its view is not in the scenes, or
        // when another resident has already claimed the same one.
        if (spare.erase(view) == 0) return name + " has no view of its own";

        const Vec2 socket = field.Sockets().GetSocketView(resident->SocketId())->GetCenter();
        if (glm::distance(Vec2(view->GetTransform().Position()), socket) > FarthestFromSocket)
            return name + " is shown elsewhere";

        // A jelly also shows where it is about to grow.
        if (const auto* jelly = resident->As<JellyCell>(); jelly && jelly->ChosenSocketId()) {
            // The marker is a view as well, so it must be struck out here or it would be reported
            // below as showing no resident.
            const auto marker = view->RequireComponent<cellviews::JellyView>().Marker();
            if (spare.erase(ObjectOf(marker)) == 0) return name + " has no marker";
        }
    }
    return spare.empty() ? "" : (*spare.begin())->Path() + " shows no resident";
}

// The level's scope is the first child of the last scene's scope. Other scenes may have child
// scopes too, so a MatchRoot must be present as well. The pointer does not own the scope, so fetch
// it anew instead of keeping it across frames.
Scope* WholeGame::FindMatch() {
    const auto& scenes = _application->Children();
    if (scenes.empty() || scenes.back()->Children().empty()) return nullptr;
    const bool isLevel = (*this)->GetScenes().FindComponent<match::MatchRoot>() != nullptr;
    return isLevel ? scenes.back()->Children().front().get() : nullptr;
}

} // namespace ovelin::test
