#pragma once

#include <functional>
#include <memory>

#include "engine/ui/image.h"
#include "foundation/screens/view_model.h"

namespace ovelin::foundation {
class OvelinSounds;
class ScreenNavigator;
} // namespace ovelin::foundation

namespace ovelin::match {

class PauseButtonView final : public Component {
public:
    Handle<engine::Button> Button;
    std::shared_ptr<Sprite> PauseImageNormal;
    std::shared_ptr<Sprite> PauseImagePressed;
    std::shared_ptr<Sprite> ResumeImageNormal;
    std::shared_ptr<Sprite> ResumeImagePressed;

    /// The button shows `pressed` while it is held down, and otherwise `normal`.
    void SwapButtonSprites(std::shared_ptr<Sprite> normal, std::shared_ptr<Sprite> pressed);

    void Fields(FieldList& fields) override;

protected:
    void OnLateFrame() override;

private:
    std::shared_ptr<Sprite> _normal;
    std::shared_ptr<Sprite> _pressed;
};

/// Opens the pause menu, and stays above it as the button that closes it. There is one in a match,
/// which loads its view before it opens the in-game menu. A pause stops nothing in the rules.
class PauseButton final : public foundation::ViewModel<PauseButtonView> {
public:
    PauseButton(const std::shared_ptr<const foundation::ViewData>& viewData,
                const std::shared_ptr<foundation::OvelinSounds>& sounds,
                std::shared_ptr<foundation::ScreenNavigator> screenNavigator);

    bool IsPaused() const { return _isPaused; }
    /// Each does nothing when the match is in that state already.
    void SetOnPause();
    void Resume();

    /// These show the button, with the one picture or the other.
    void BecomePause();
    void BecomeResume();
    [[nodiscard]] DisposablePtr AddClickListener(std::function<void()> action);

    void Hide() override;
    void Show() override;
    /// Ignored while the button itself opens or closes the pause menu, which disposes it.
    void Dispose() override;

private:
    void AttachToView() override { BecomePause(); }

    Handle<foundation::OvelinSounds> _sounds;
    std::shared_ptr<foundation::ScreenNavigator> _screenNavigator;
    DisposablePtr _resumeListener;
    bool _isPaused = false;
    bool _deferDispose = false;
};

} // namespace ovelin::match
