/*
 * Drives the real game through a lesson by its bubbles: `Read` waits for one and checks its words,
 * `Answer` carries out the reply, and `Follow` alternates the two over a script. `_lastRead` links
 * the steps, since `Read` sets it and `ExpectRoomFor` and `CloudOnScreen` measure that bubble, so
 * a `Read` has to come before them. The board is turned into short strings, in the notation that
 * `Answer` takes, so that tests can compare it and play moves from it.
 */
#include "play/lessons/played_lesson.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "foundation/bubble/dialog_bubble_extensions.h"
#include "match/lesson.h"
#include "rules/residents/basic_cell.h"
#include "support/boards/board_text.h"
#include "support/picture/picture.h"

namespace ovelin::test {
namespace {

using foundation::DialogBubble;
using foundation::LocalizationBehaviour;
using foundation::TextSelector;

/// No board and no control lies there.
constexpr Vec2 Corner{1, 1};
// In units of the board, not pixels; `ExpectRoomFor` projects it to the screen for each socket.
constexpr float SocketRadius = 0.8f;

// The selector reads whichever language is loaded at the time of the call, so a string spelled
// before `LoadLocalization` is stale after it.
std::string Spelled(const TextSelector& text, const LocalizationBehaviour& localization) {
    return foundation::DialogBubbleExtensions::ReplaceColors(text(*localization.Localization()));
}

/// Where the bubbles are photographed: the folder that `OVELIN_PICTURES` names, if any.
std::optional<std::filesystem::path> PictureFolder() {
    const char* variable = std::getenv("OVELIN_PICTURES");
    // A variable that is set but empty counts as unset, so no picture lands in the working
    // directory by accident.
    if (!variable || !*variable) return std::nullopt;
    return std::filesystem::path(variable);
}

} // namespace

// The order is part of the contract: the tests address entries by position, so an insertion shifts
// the places they have named. An entry without a reply is answered by a tap in the corner.
const std::vector<Exchange> Training = {
    {&Words::BasicTraining_Greating},
    {&Words::BasicTraining_WellcomeToOvelin},
    {&Words::BasicTraining_BasicsExplanation},
    {&Words::BasicTraining_ReplicationExplanation, "5+8"},
    {&Words::Praise_Nice, "wait"},
    {&Words::BasicTraining_JumpExplanation, "5>1"},
    {&Words::Praise_Nice2, "wait"},
    {&Words::BasicTraining_EnemyIntro},
    {&Words::BasicTraining_EnemySleep},
    {&Words::BasicTraining_AttackEnemy, "2+5"},
    {&Words::BasicTraining_AttackEnemy1, "2>6"},
    {&Words::Praise_Nice3, "wait"},
};

PlayedLesson::PlayedLesson(IVec2 size) : GameInLevel({.Size = size}) {}

std::string PlayedLesson::PathOf(const std::string& level) {
    // "1.1_Sleep_All/Level0" becomes "Assets/Levels/Part_1.1_Sleep_All/Level0.scene".
    return "Assets/Levels/Part_" + level + ".scene";
}

void PlayedLesson::Open(const std::string& level, const campaign::MatchStartParameter& parameter) {
    OpenLevel(PathOf(level), parameter);
}

tutorial::MatchEventChainBuilder& PlayedLesson::NewChain() {
    return Get<tutorial::MatchEventChainBuilder>()->PerformOnStart();
}

RoutineHandle PlayedLesson::Play(tutorial::MatchEventChainBuilder& chain) {
    return Start(chain.Build()->Perform());
}

std::vector<DialogBubble*> PlayedLesson::Bubbles() {
    return (*this)->GetScenes().FindComponents<DialogBubble>();
}

DialogBubble& PlayedLesson::Read(const TextSelector& text) {
    constexpr float Patience = 10;
    // Comparing with `_lastRead` keeps a bubble that is still on the screen from being read twice.
    // The check for an empty list comes first because `back()` needs an element.
    StepUntil([&] { return !Bubbles().empty() && Bubbles().back() != _lastRead.Get(); }, Patience);
    _lastRead = Bubbles().back();

    // The first tap only completes the text.
    const std::string expected = Spelled(text, *Resolve<LocalizationBehaviour>());
    Step();
    // A text that is already complete gets no tap, because that tap would count as the player's
    // answer and close the bubble before the caller has seen it.
    if (_lastRead->Text->GetText() != expected) Tap(Corner);
    Step(2);
    if (const std::string& said = _lastRead->Text->GetText(); said != expected)
        throw std::runtime_error("The bubble says \"" + said + "\", not \"" + expected + "\"");
    return *_lastRead;
}

void PlayedLesson::Answer(const std::string& reply) {
    std::istringstream move(reply);
    int from = 0;
    int to = 0;
    // "5+8" parses as 5, '+', 8. The sign is read merely to get past it: dividing and jumping are
    // both two taps, and the target decides which of them happens. The name of a button fails at
    // the first number and falls through to the branches below.
    if (char kind = 0; move >> from >> kind >> to) {
        TapSocket(from);
        TapSocket(to);
    } else if (reply.empty()) {
        Tap(Corner);
    } else if (reply != "wait") {
        TapButton(reply);
    }
}

void PlayedLesson::Follow(std::span<const Exchange> exchanges) {
    for (const auto& [text, reply] : exchanges) {
        // Nothing is awaited after the last answer, so the caller gets control while its effects
        // may still be under way.
        Read(text);
        Answer(reply);
    }
}

void PlayedLesson::AwaitEndOfLesson() {
    constexpr float Patience = 5;
    // Both conditions are needed, as a bubble may still be on the screen when the lesson has
    // stopped performing.
    StepUntil([&] { return !Get<match::ILesson>()->IsPerforming() && Bubbles().empty(); },
              Patience);
}

void PlayedLesson::ExpectRoomFor(const TextSelector& text, const std::vector<int>& sockets) {
    using enum SystemLanguage;
    const auto localization = Resolve<LocalizationBehaviour>();
    const Rect screen{Vec2(0), Vec2((*this)->GetScreen().Size)};

    const auto folder = PictureFolder();
    ++_bubblesChecked;
    // The language loaded last stays loaded, and the next `Read` spells its expected text in it.
    for (const SystemLanguage language : {Russian, German, Spanish, French, English}) {
        localization->LoadLocalization(language);
        SCOPED_TRACE(Spelled(text, *localization));
        _lastRead->GetRef().ChangeText(Spelled(text, *localization));
        Step();
        if (folder) {
            // Typed out and faded in, as the player reads it.
            constexpr int FadeFrames = 12;
            if (_lastRead->Text->GetText() != Spelled(text, *localization)) Tap(Corner);
            Step(FadeFrames);
            const IVec2 size = (*this)->GetScreen().Size;
            const std::filesystem::path scene = LoadedScene();
            // The first bubble checked at 400x300 in the training level gets a name that starts
            // with "Part_1.1_Sleep_All Level0 400x300 01". The number keeps counting when another
            // level is opened, so bubbles checked by one object do not overwrite each other.
            SavePng(Capture(**this), *folder / fmt::format("{} {} {}x{} {:02} {}.png",
                                                           scene.parent_path().filename().string(),
                                                           scene.stem().string(), size.x, size.y,
                                                           _bubblesChecked, NameOf(language)));
        }

        const Rect cloud = CloudOnScreen();
        EXPECT_TRUE(screen.Contains(cloud.Min) && screen.Contains(cloud.Max))
            << "from " << cloud.Min.x << ", " << cloud.Min.y << " to " << cloud.Max.x << ", "
            << cloud.Max.y;
        for (const int socketId : sockets) {
            const Vec2 center = ScreenPointOfSocket(socketId);
            // The socket's centre and a point 0.8 to its right are both projected, and their
            // distance in x is the radius in pixels at this screen size.
            const float radius = ScreenPointOfSocket(socketId, {SocketRadius, 0}).x - center.x;
            // Clamping the centre to the cloud gives the cloud's nearest point. With a centre at
            // (50, 40) and a cloud from (70, 20) to (120, 60) that is (70, 40), so the distance is
            // 20 and the radius must be smaller. A centre under the cloud gives 0 and fails.
            EXPECT_GT(glm::distance(center, glm::clamp(center, cloud.Min, cloud.Max)), radius)
                << "covers socket " << socketId;
        }
    }
    Tap(Corner);
    Step();
}

std::string PlayedLesson::At(int socketId) {
    std::istringstream board(BoardText(Game().Field()));
    std::string word;
    // `BoardText` writes one word for each socket in the order of these ids, so words and ids
    // advance together. With ids 0, 1, 2 and the board "0 . 1", socket 2 yields "1".
    for (const int id : Game().Field().Sockets().SocketIds()) {
        board >> word;
        if (id == socketId) return word;
    }
    return "no such socket";
}

std::vector<std::string> PlayedLesson::PossibleMoves() {
    const rules::GameField& field = Game().Field();
    std::vector<std::string> moves;
    // Without any move the result is empty, and `AnyMove` then throws from `at(0)`.
    for (const rules::BasicCell* cell : field.GetCurrentPlayerBasicCells()) {
        for (const rules::GameAction& action : cell->GetPossibleActions(field))
            moves.push_back(ActionText(action));
    }
    return moves;
}

bool PlayedLesson::CanTouch(int socketId) {
    return !Get<board::ISocketTouchBlocker>()->IsTouchDownBlocked(socketId);
}

Rect PlayedLesson::CloudOnScreen() const {
    const Canvas& canvas = *_lastRead->Canvas;
    const auto toScreen = [&canvas](Vec2 local) {
        return canvas.WorldToScreenPoint(canvas.GetTransform().PointToWorld({local, 0}));
    };
    const Vec2 half = _lastRead->Cloud->GetRect().Size() / 2.0f;
    // Both corners are found in the canvas's own units around `TargetPlace()` and then taken
    // through the world to the screen. Two corners are enough as long as the canvas is not rotated
    // on the screen.
    return {toScreen(_lastRead->TargetPlace() - half), toScreen(_lastRead->TargetPlace() + half)};
}

} // namespace ovelin::test
