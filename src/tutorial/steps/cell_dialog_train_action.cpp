/*
 * Plays a spoken step: it locks the board, pauses, animates the speaking cells and shows the texts
 * in order, going on to the next once the bubble before it is closed.
 */
#include "tutorial/steps/cell_dialog_train_action.h"

namespace ovelin::tutorial {
namespace {

constexpr float PauseBeforeSpeaking = 0.2f;
/// A tip at the very centre would hide the speaker's face.
constexpr Vec2 BesideTheFace{0.5f, 0};

} // namespace

// Members are initialised in the order of their declaration, so `_place` copies `DialogPosition`
// before `options` is moved from.
CellDialogTrainAction::CellDialogTrainAction(LessonStagePtr stage, SocketIdsSelector sockets,
                                             foundation::AnchorPoint anchor, Margins margins,
                                             std::vector<foundation::TextSelector> texts,
                                             CellDialogOptions options)
    : _stage(std::move(stage)),
      _place{std::move(sockets), anchor, margins, options.DialogPosition, BesideTheFace},
      _texts(std::move(texts)),
      _options(std::move(options)) {}

Routine CellDialogTrainAction::Execute() {
    _stage->LockBoard();
    WAIT(Seconds(PauseBeforeSpeaking));

    // Made after the pause, so the sockets are chosen from the field as it is then.
    const SocketSpeech speech(_stage, _place, ChooseVoice());
    speech.Animate(_options.TalkAnimationName);
    for (const foundation::TextSelector& text : _texts) {
        const auto bubble = speech.Say(text, /*canBeClosed=*/true);
        if (_options.TalkAnimationName == CellDialogOptions::Talk) {
            while (!bubble.IsClosed()) WAIT(NextFrame());
        } else {
            // A tap may close the bubble sooner, but the wait still runs its full time.
            WAIT(Seconds(_options.TimeToShow));
            bubble.Close();
        }
    }
}

foundation::BubbleVoice CellDialogTrainAction::ChooseVoice() const {
    if (_options.SoundName) return {*_options.SoundName};
    return foundation::RandomVoice(*_stage->Sounds);
}

} // namespace ovelin::tutorial
