#pragma once

#include <map>
#include <memory>

#include "engine/container/injected.h"
#include "engine/platform/desktop/system_language.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "foundation/tweens/tween_iterator.h"

namespace ovelin::foundation {
class LocalizationBehaviour;
}

namespace ovelin::campaign {

/// The panel of `LanguageItem`s that slides in from the top, in the title and in the main menu.
class LanguagePopup final : public Component, public IInjected {
public:
    Handle<RectTransform> PanelTransform;
    Handle<Button> CloseButton;
    /// Dims the screen behind the panel, and closes the popup too.
    Handle<Button> BlockerButton;

    bool IsInitialized() const { return _isInitialized; }
    /// From the start of `Show` to the end of `Hide`.
    bool IsOpen() const { return _isOpen; }

    Routine Show();
    /// When no language was ever chosen, this chooses the one in use.
    Routine Hide();

    /// The flag of the current language, or null.
    std::shared_ptr<Sprite> GetSelectedLanguageSprite() const;

    void Inject(Scope& scope) override;
    void Fields(FieldList& fields) override;

private:
    void OnStart() override;
    void Close();
    foundation::TweenIterator<> PanelSlide();
    foundation::TweenIterator<> Dimming();
    void SetShown(bool isShown);

    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
    std::map<SystemLanguage, std::shared_ptr<Sprite>> _languageToIconMap;
    Handle<Image> _blocker;
    Color _initialBlockerColor;
    RoutineHandle _closing;
    bool _isInitialized = false;
    bool _isOpen = false;
};

} // namespace ovelin::campaign
