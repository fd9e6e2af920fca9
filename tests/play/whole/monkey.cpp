/*
 * Plays the game with random input and watches for logged errors, wrong views, dead ends and
 * leftovers. Run performs one weighted random act per event and looks at the log after it; at
 * intervals GoOn has to bring about a real move from wherever the acts have led. All chance comes
 * from one generator, so an added, removed or reordered draw changes everything that follows for a
 * seed. The game itself can be closed and started anew on the same data folder in the middle of a
 * run. Failures travel as exceptions, to which Run adds the end of the trail.
 */
#include "play/whole/monkey.h"

#include <numeric>
#include <span>

#include <fmt/ranges.h>

#include "campaign/loading/scene_loader.h"
#include "campaign/menu/chapters/slide.h"
#include "campaign/progress/campaign_interface.h"
#include "engine/core/error.h"
#include "engine/platform/input/input.h"
#include "engine/render/graphics.h"
#include "engine/ui/graphic.h"
#include "engine/ui/user_interface.h"
#include "engine/ui/widgets/widget.h"
#include "match/screens/pause/pause_button.h"

namespace ovelin::test {
namespace {

constexpr int MostThinkingFrames = 20;
constexpr int EventsBetweenChecks = 100;
constexpr std::size_t EventsReported = 15;

/// From the smallest window to an upright one. Small, since fades are really drawn.
constexpr IVec2 Sizes[] = {{320, 180}, {320, 240}, {420, 180}, {333, 211}, {320, 400}};

// The widget that owns the first graphic at this point. Null when there is no graphic there or
// when it belongs to no widget.
const Widget* WidgetAt(World& world, Vec2 point) {
    const auto graphics = UserInterface::Of(world).GraphicsAt(point);
    return graphics.empty() ? nullptr : graphics.front()->Object().GetComponentInParent<Widget>();
}

} // namespace

Monkey::Monkey(int seed) : _random(seed) {
    Start();
    std::vector<campaign::LevelDataPtr> levels;
    for (const auto& chapter : _game->Chapters())
        levels.insert(levels.end(), chapter->GetLevels().begin(), chapter->GetLevels().end());

    // The levels of all chapters count as one list, and those before the chosen one are completed
    // first. With 82 levels, seed 17 completes 17 and opens the one at index 17, while seed 82
    // begins at index 0 again.
    const std::size_t first = static_cast<std::size_t>(seed) % levels.size();
    for (const auto& level : std::span(levels).first(first))
        _game->Resolve<campaign::ICampaign>()->CompleteLevel(*level, /*reportAchievement=*/true);

    // Some things are made by the first level and kept.
    _game->OpenLevel(levels[first]->LevelPath());
    // Taken only after a level has been open, or the things it keeps would later look like
    // leftovers.
    _firstCensus = TakeCensus();
    // Taking the census has left the level for the menu, so it has to be opened again.
    _game->OpenLevel(levels[first]->LevelPath(), {});
}

void Monkey::Run(int events) {
    try {
        for (int event = 1; event <= events; ++event) {
            Act();
            // The last event counts too, so 250 events are followed by a handover after 100, 200
            // and 250.
            if (event % EventsBetweenChecks == 0 || event == events) GoOn();
            Check();
        }
        // Inside the try block, so that a leftover is reported with the trail as well.
        CheckForLeftovers();
    } catch (...) {
        // A trail shorter than the usual report is shown whole, since asking a span for more than
        // it holds is undefined.
        const auto last = std::span(_trail).last(std::min(EventsReported, _trail.size()));
        throw std::runtime_error(fmt::format("{}\nafter {} events, the last of them\n  {}",
                                             Describe(std::current_exception()), _trail.size(),
                                             fmt::join(last, "\n  ")));
    }
}

// The old game, if there is one, is destroyed before the new one is built. Its seed is drawn from
// the monkey's own generator and so follows from the monkey's seed.
void Monkey::Start() {
    _game.emplace(_dataFolder.Path(), _random.Next(std::numeric_limits<int>::max()),
                  MostThinkingFrames);
}

void Monkey::Act() {
    struct Habit {
        const char* Name;
        int Weight;
        void (Monkey::*Do)();
    };
    // The weights add up to 1000, so each is a chance in a thousand: about one event in four
    // waits, and one in a thousand quits.
    static constexpr Habit Habits[] = {
        {"tap anywhere", 60, &Monkey::TapAnywhere},
        {"tap a socket", 100, &Monkey::TapSocket},
        {"tap a widget", 50, &Monkey::TapWidget},
        {"hold or let go", 30, &Monkey::Hold},
        {"drag", 40, &Monkey::Drag},
        {"turn the wheel", 5, &Monkey::TurnWheel},
        {"play any action", 200, &Monkey::PlayAnyAction},
        {"play the best action", 50, &Monkey::PlayBestAction},
        {"undo", 60, &Monkey::Undo},
        {"hint", 60, &Monkey::Hint},
        {"pause", 20, &Monkey::Pause},
        {"restart", 25, &Monkey::Restart},
        {"leave", 5, &Monkey::Leave},
        {"wait", 280, &Monkey::Wait},
        {"resize", 6, &Monkey::Resize},
        {"minimize", 4, &Monkey::Minimize},
        {"draw", 4, &Monkey::Draw},
        {"quit", 1, &Monkey::Quit},
    };
    const auto addWeight = [](int sum, const Habit& habit) { return sum + habit.Weight; };
    // The lot is below the sum of the weights, so the walk ends within the table. A lot of 170
    // loses 60 and then 100, and the remaining 10 is below 50: tap a widget.
    int lot = _random.Next(std::accumulate(std::begin(Habits), std::end(Habits), 0, addWeight));
    const Habit* habit = Habits;
    for (; lot >= habit->Weight; ++habit) lot -= habit->Weight;

    // Entered before the act, so that an act that throws is already in the trail and the taps can
    // add the name of their target.
    _trail.emplace_back(habit->Name);
    (this->*habit->Do)();
    _trail.back() +=
        fmt::format(" at {:.2f} s in {} {}", (*_game)->GetClock().Time, _game->LoadedScene(),
                    _game->IsInMatch() ? _game->Game().Field().GetState() : "");
}

void Monkey::Check() {
    if (const auto errors = _game->TakeErrors(); !errors.empty())
        throw std::runtime_error(fmt::format("Logged: {}", fmt::join(errors, "\n")));
}

// Counts in the main menu each time, as numbers taken in different scenes could not be compared.
WholeGame::Census Monkey::TakeCensus() {
    _game->Resolve<campaign::SceneLoader>()->LoadLab(true);
    return _game->TakeCensus();
}

void Monkey::CheckForLeftovers() {
    const WholeGame::Census census = TakeCensus();
    // Leaving for the menu may itself log an error, which should be reported before any growth.
    Check();
    for (const char* kind : {"objects", "routines"}) {
        if (census.at(kind) > _firstCensus.at(kind))
            throw std::runtime_error(fmt::format("{} have grown to {}", _firstCensus, census));
    }
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint());
}

void Monkey::TapSocket() {
    Tap(AnySocket());
}

void Monkey::TapWidget() {
    const Rect screen{Vec2(0), Vec2((*_game)->GetScreen().Size)};
    std::vector<std::pair<Vec2, std::string>> widgets;
    for (const Widget* widget : (*_game)->GetScenes().FindComponents<Widget>()) {
        const Vec2 center = ScreenCenterOf(widget->Object());
        // Skips widgets that are off the screen or covered at their center, where a tap would
        // reach something else.
        if (screen.Contains(center) && WidgetAt(**_game, center) == widget)
            widgets.emplace_back(center, widget->Object().Name);
    }
    if (widgets.empty()) return TapAnywhere();
    const auto [center, name] = OneOf(widgets);
    _trail.back() += ", " + name;
    Tap(center);
}

// When none of the buttons can be pressed, the event still does something.
void Monkey::TapOneOf(Buttons buttons) {
    if (!TryTap(buttons)) TapSocket();
}

// The order of the list is the order of preference, and only one button is tapped.
bool Monkey::TryTap(Buttons buttons) {
    for (const char* button : buttons) {
        if (const auto center = _game->FindButton(button)) {
            _trail.back() += fmt::format(", {}", button);
            Tap(*center);
            return true;
        }
    }
    return false;
}

// May leave the pointer down for the events that follow, until one of them or GoOn lets go.
void Monkey::Hold() {
    if ((*_game)->Get<Input>().IsPointerHeld()) _game->Release();
    else Press(AnySocket());
}

void Monkey::Drag() {
    Press(AnySocket());
    for (int moves = _random.Range(1, 4); moves > 0; --moves) _game->MovePointer(AnySocket());
    _game->Release();
}

void Monkey::TurnWheel() {
    _game->MovePointer(AnyPoint());
    _game->TurnWheel({0, _random.Range(-5.0f, 5.0f)});
}

void Monkey::PlayAnyAction() {
    if (!_game->IsInMatch()) return TapWidget();
    const auto actions = _game->OpenActions();
    // The result of TryPlay does not matter here: a refused action is an event like any other.
    if (actions.empty()) Wait();
    else _game->TryPlay(OneOf(actions));
}

void Monkey::PlayBestAction() {
    if (!_game->IsPlayersTurn() || _game->AttendLesson()) return Wait();
    if (const auto turn = _game->BestTurn(); !turn.empty()) _game->TryPlay(turn.front());
}

void Monkey::Wait() {
    if (_random.Next(2) == 0) _game->Step(_random.Range(1, 5));
    else _game->Hurry(_random.Range(1, 8));
}

void Monkey::Resize() {
    _game->Resize(OneOf(Sizes));
}

void Monkey::Minimize() {
    _game->SetMinimized(true);
    Wait();
    _game->SetMinimized(false);
}

void Monkey::Draw() {
    // Drawing is switched on for a single step, as it would be slow to draw them all.
    Graphics::Of(**_game).DrawsScreen = true;
    _game->Step();
    Graphics::Of(**_game).DrawsScreen = false;
}

void Monkey::Quit() {
    _game->Close();
    (*_game)->Quit();
    // Has to come before the new start, which discards the old game together with its unread
    // errors.
    Check();
    Start();
}

void Monkey::GoOn() {
    // An earlier Hold may have left the pointer down, which would disturb the taps below.
    _game->Release();
    _game->Await("a move to be possible", [this] { return TryToMove(); });
}

// Takes one small step towards a move and returns false, to be called again once the game has
// reacted. Only a move that was really played returns true.
bool Monkey::TryToMove() {
    WholeGame& game = *_game;
    if (game.IsLoading()) return false;
    if (!game.IsInMatch()) {
        HeadForALevel();
        return false;
    }
    if (TryTap({"Rollback", "PlayAgain", "ToMainMenu"})) return false;
    if (game.Get<match::PauseButton>()->IsPaused()) TryTap({"Pause"});

    const bool isInLesson = game.AttendLesson();
    if (!game.IsPlayersTurn()) return false;
    // The views are compared only when it is the player's turn and no lesson is running, as they
    // are at rest then.
    if (!isInLesson) game.CheckViews();
    const auto actions = game.OpenActions();
    return !actions.empty() && game.TryPlay(OneOf(actions));
}

void Monkey::HeadForALevel() {
    // Past any popups to the first level of the chapter, which is never locked.
    if (TryTap({"Start", "Close", "Button", "Blocker", "Tile1.1", "Tile2.1", "Tile3.1"})) return;
    if (const auto* tile = (*_game)->GetScenes().FindComponent<campaign::Slide>()) {
        // Drags the slides from the middle to the right edge, towards the first chapter. On a
        // window 320 wide that is from 160 to 319, at the height of the slide.
        const auto width = static_cast<float>((*_game)->GetScreen().Size.x);
        const float strip = ScreenCenterOf(tile->Object()).y;
        _game->Drag({width / 2, strip}, {width - 1, strip});
    }
}

// The widget is looked up at the middle of the pixel: (10.7, 3.2) becomes (10.5, 3.5). A press on
// the network button is replaced by a frame, so time still passes.
void Monkey::Press(Vec2 at) {
    // What happens on a network does not follow from the seed.
    const Widget* widget = WidgetAt(**_game, glm::floor(at) + 0.5f);
    if (widget && widget->Object().Name == "Multiplayer") _game->Step();
    else _game->Press(at);
}

void Monkey::Tap(Vec2 at) {
    Press(at);
    _game->Release();
}

Vec2 Monkey::AnyPoint() {
    const IVec2 size = (*_game)->GetScreen().Size;
    return Vec2{_random.Next(size.x), _random.Next(size.y)};
}

// Sockets exist only in a match. Both cases draw from the generator, so the choice follows from
// the seed.
Vec2 Monkey::AnySocket() {
    if (!_game->IsInMatch()) return AnyPoint();
    return _game->ScreenPointOfSocket(OneOf(_game->Game().Field().Sockets().SocketIds()));
}

} // namespace ovelin::test
