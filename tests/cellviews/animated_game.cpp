/*
 * Runs a real game with cell views on a test board and compares what the views show with what the
 * field holds. The constructor builds the view factory first, hands it to the game setup, and
 * fills the sockets last, when the field exists. A move goes from its text through Action to
 * Begin, which saves the undo state and starts the routine, and Play steps frames until that
 * routine is done. Mismatches can be asked once the views have come to rest, since a view in
 * motion counts as a fault.
 */
#include "cellviews/animated_game.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "board/sockets/socket_layouts.h"
#include "cellviews/cellviews_components.h"
#include "engine/audio/audio_device.h"
#include "rules/game/match_rules.h"
#include "rules/residents/jelly_cell.h"
#include "rules/views/view_component.h"
#include "support/boards/board_text.h"

namespace ovelin::test {
namespace {

using namespace rules;

// Gives the history the listener it is built with, while an undo in a test makes no sound and is
// not counted.
class SilentUndoListener final : public IUndoListener {
public:
    void PlayUndoSound() override {}
    void CountUndo() override {}
};

/// What is wrong with a view that should stand at `center`; empty for nothing.
std::string FaultOf(SceneObject* view, Vec2 center) {
    // Two hops that overlap leave a view a little higher.
    constexpr float Unnoticed = 0.05f;
    // The first fault found is the one returned, so a view that is both off its place and hidden
    // is reported as off.
    if (!view) return "has no view";
    // Only x and y are compared; the depth of a view is not judged here.
    if (glm::distance(Vec2(view->GetTransform().Position()), center) > Unnoticed) return "is off";
    if (glm::distance(view->GetTransform().WorldScale(), Vec3(1)) > Unnoticed) return "is scaled";

    auto* rig = view->GetComponentInChildren<RigRenderer>();
    // The tint must be fully opaque, so a fade that has not ended counts as hidden. A view without
    // a rig passes this check and the next.
    if (rig && (!rig->IsVisible || rig->GetRig().Tint.A != 1)) return "is hidden";
    if (rig && rig->SortingOrder > cellviews::CellViewBase::RestingOrder) return "is raised";
    return "";
}

} // namespace

AnimatedGame::AnimatedGame(const Residents& residents, const LevelVariant& level) {
    // The first star gives this object, the second is the operator of the test world that leads to
    // its World.
    World& world = **this;
    // Comes before the first Instantiate below, so that the component types are known by the time
    // objects are made from them.
    cellviews::RegisterCellViewsComponents(world.GetComponentRegistry());
    Scenes& scenes = world.GetScenes();

    const auto chain = CreatePlayerChain(level, ChoosePlayerChainStrategy(level));
    _factory = std::make_shared<cellviews::CellViewFactory>(
        scenes.CreateObject("MatchRoot"), PlayerDataProvider(level, *chain),
        scenes.Instantiate("OvelinSounds").RequireComponent<foundation::OvelinSounds>());
    // The setup gets the same factory that Factory() returns, so tests and game make their views
    // in one place.
    _setup = std::make_unique<GameSetup>(level, board::ReadSocketLayouts(scenes),
                                         foundation::CoroutineExecutor::Instance, _factory);
    _history = std::make_shared<GameActionHistory>(Game(), _setup->Players,
                                                   std::make_shared<SilentUndoListener>());

    // Builds one word for each socket in the order of the ids, with a dot where the test names no
    // resident. With ids 0, 1, 2 and {1: "0"} the text is ". 0 . ". Leaving out the dots would
    // shift every later word to a wrong socket.
    std::string words;
    for (const int id : Field().Sockets().SocketIds()) {
        words += (residents.contains(id) ? residents.at(id) : ".") + " ";
    }
    Populate(Field(), words);
}

AnimatedGame::~AnimatedGame() {
    // The body of a destructor runs before members and base classes are destroyed, so the field is
    // disposed while the factory and the world still exist.
    Field().Dispose();
}

GameAction AnimatedGame::Action(std::string_view text) const {
    Player& player = Field().CurrentPlayer();
    // Drops the list worked out earlier, which may be stale after a test has changed the board.
    // Duplicates are kept so that an action the shorter list would omit can still be named.
    player.InvalidatePossibleActions(Field(), /*withoutDuplicates=*/false);
    for (const GameAction& action : player.PossibleActions()) {
        if (ActionText(action) == text) return action;
    }
    // Lists the possible actions in the message, so that a mistyped move can be put right from the
    // test output.
    throw std::invalid_argument(
        fmt::format("{} is not among {}", text, ActionsText(player.PossibleActions())));
}

RoutineHandle AnimatedGame::Begin(const GameAction& action) {
    // The snapshot must precede the action, or an undo would return to a board already changed.
    _history->SaveState();
    return Start(Game().PerformAction(action));
}

void AnimatedGame::Play(std::string_view action) {
    const RoutineHandle move = Begin(Action(action));
    StepUntil([&] { return move.IsDone(); });
}

SceneObject& AnimatedGame::ObjectAt(int socketId) const {
    const ISocketResident* resident = Field().TryGetResidentBySocket(socketId);
    return *Handle(resident ? resident->View() : nullptr);
}

std::vector<cellviews::SceneObjectViewBase*> AnimatedGame::AllViews() const {
    // Inactive objects are included so that a view which was merely switched off still shows up as
    // a stray.
    return (*this)->GetScenes().FindComponents<cellviews::SceneObjectViewBase>(Inactive::Include);
}

int AnimatedGame::PlayingSounds(std::string_view clipName) const {
    const auto isClip = [&](const AudioSource* source) {
        return source->PlayingClip()->Name() == clipName;
    };
    return static_cast<int>(
        std::ranges::count_if((*this)->Get<AudioDevice>().PlayingSources(), isClip));
}

std::vector<std::string> AnimatedGame::Mismatches() const {
    std::vector<std::string> mismatches;
    std::set<const SceneObject*> expected;
    const auto expect = [&](SceneObject* view, int socketId) {
        // The insertion happens inside the condition: a view met a second time is reported as
        // shared and not examined further. A null view is not inserted and goes to FaultOf, which
        // says that it is missing.
        const std::string fault = view && !expected.insert(view).second
                                      ? "shares"
                                      : FaultOf(view, Socket(socketId).Center());
        if (!fault.empty()) mismatches.push_back(fmt::format("socket {} {}", socketId, fault));
    };

    int bombs = 0;
    for (const ISocketResident* resident : Field().GetAllResidents()) {
        SceneObject* view = resident->View();
        expect(view, resident->SocketId());
        if (view && view->GetComponent<IBombCellView>()) ++bombs;

        const auto* jelly = resident->As<JellyCell>();
        // A jelly that has chosen a socket shows a marker there. Expecting it checks its place and
        // also keeps it from being called stray below.
        if (view && jelly && jelly->ChosenSocketId()) {
            expect(ObjectOf(view->RequireComponent<IJellyView>().Marker()),
                   *jelly->ChosenSocketId());
        }
    }
    // Runs after the loop over the residents, because only then does `expected` hold every view
    // that may exist.
    for (const auto* view : AllViews()) {
        if (!expected.contains(&view->Object()))
            mismatches.push_back("stray " + view->Object().Path());
    }
    // Catches both a bomb that is silent and a hum that outlived its bomb.
    if (const int hums = PlayingSounds("SoundBombLoop"); hums != bombs) {
        mismatches.push_back(fmt::format("{} hums for {} bombs", hums, bombs));
    }
    return mismatches;
}

std::string Playing(SceneObject& object, int track) {
    const PlaybackPtr playback =
        Handle(object.GetComponentInChildren<RigRenderer>())->GetRig().Current(track);
    return playback ? playback->Animation().Name : "";
}

} // namespace ovelin::test
