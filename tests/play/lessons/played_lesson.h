#pragma once

#include <string>
#include <vector>

#include "foundation/bubble/dialog_bubble.h"
#include "foundation/localization/ovelin_localization.h"
#include "support/play/game_in_level.h"
#include "tutorial/chains/match_event_chain_builder.h"

namespace ovelin::test {

using Words = foundation::OvelinLocalization;

/// One bubble of a lesson, and what the player does about it.
struct Exchange {
    foundation::TextSelector Text;
    /// A move such as "5+8", the name of a button, "wait", or nothing for a tap.
    std::string Reply{};
};

/// The training level, with the moves that its tips point at.
extern const std::vector<Exchange> Training;

/// The real game with its own levels, played as a pupil would.
class PlayedLesson : public GameInLevel {
public:
    static constexpr IVec2 Narrow{400, 300};
    static constexpr IVec2 Widescreen{533, 300};
    static constexpr IVec2 Wide{700, 300};
    /// 4:3, 16:9 and 21:9.
    static constexpr IVec2 Sizes[] = {Narrow, Widescreen, Wide};
    static constexpr const char* TrainingLevel = "1.1_Sleep_All/Level0";

    explicit PlayedLesson(IVec2 size = Narrow);

    /// The scene of a level that is named like `TrainingLevel`.
    static std::string PathOf(const std::string& level);
    void Open(const std::string& level, const campaign::MatchStartParameter& parameter = {});

    /// A builder for a chain of the test's own.
    tutorial::MatchEventChainBuilder& NewChain();
    /// Builds the chain and starts it, whatever its condition would be.
    RoutineHandle Play(tutorial::MatchEventChainBuilder& chain);

    std::vector<foundation::DialogBubble*> Bubbles();
    /// Waits for a bubble that has not been read yet, and until it has been typed. Throws unless it
    /// says that text.
    foundation::DialogBubble& Read(const foundation::TextSelector& text);
    /// Does what `Exchange::Reply` says, and returns at once.
    void Answer(const std::string& reply);
    void Follow(std::span<const Exchange> exchanges);
    void AwaitEndOfLesson();

    /// The bubble that was read last, in every language: it must stay on the screen and clear of
    /// those sockets. With `OVELIN_PICTURES=DIR` each is photographed there.
    void ExpectRoomFor(const foundation::TextSelector& text, const std::vector<int>& sockets = {});

    /// The resident of a socket, as `BoardText` writes it.
    std::string At(int socketId);
    /// The moves of the current player's cells, written as replies.
    std::vector<std::string> PossibleMoves();
    std::string AnyMove() { return PossibleMoves().at(0); }
    /// Whether a press on the socket would reach the board.
    bool CanTouch(int socketId);

private:
    Rect CloudOnScreen() const;

    Handle<foundation::DialogBubble> _lastRead;
    int _bubblesChecked = 0;
};

} // namespace ovelin::test
