#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tutorial/steps/socket_speech.h"
#include "tutorial/steps/train_action.h"

namespace ovelin::tutorial {

struct CellDialogOptions {
    static constexpr const char* Talk = "talk";

    /// In place of a random voice.
    std::optional<std::string> SoundName{};
    /// While the cells talk, a bubble waits for a tap. With any other animation it goes by itself.
    std::string TalkAnimationName = Talk;
    /// The seconds after which it does so.
    float TimeToShow = 0;
    /// The bubble's target in the world, if not the middle of the sockets.
    std::optional<Vec2> DialogPosition{};
};

/// Cells say their texts, one bubble after another. It locks the board, and leaves it locked.
class CellDialogTrainAction final : public ITrainAction {
public:
    CellDialogTrainAction(LessonStagePtr stage, SocketIdsSelector sockets,
                          foundation::AnchorPoint anchor, Margins margins,
                          std::vector<foundation::TextSelector> texts, CellDialogOptions options);

    Routine Execute() override;

private:
    foundation::BubbleVoice ChooseVoice() const;

    LessonStagePtr _stage;
    BubblePlace _place;
    std::vector<foundation::TextSelector> _texts;
    CellDialogOptions _options;
};

} // namespace ovelin::tutorial
