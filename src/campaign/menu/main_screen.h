#pragma once

#include <memory>

#include "campaign/progress/level_data.h"
#include "engine/container/injected.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scrollbar.h"
#include "foundation/async/composite_disposable.h"
#include "foundation/async/enumerator_lock.h"

namespace ovelin::foundation {
class LocalizationBehaviour;
class OvelinSounds;
} // namespace ovelin::foundation

namespace ovelin::campaign {

class LanguagePopup;
class SceneLoader;
class Sharing;
class Slide;

/// The middle of the main menu: the preview of the selected level, and the button that starts it.
class MainScreen final : public Component, public IInjected {
public:
    /// Its material needs "_Saturation" and "_EffectAmount".
    Handle<Image> ImagePreview;
    Handle<Scrollbar> LevelsScrollbar;
    Handle<Button> StartButton;
    Handle<Button> ShareButton;
    Handle<campaign::LanguagePopup> LanguagePopup;
    /// How far the preview is greyed, from 0 to 1.
    float Amount = 0;

    /// Shows the tile's level; greyed, and not to be started, while it is locked.
    void InsertSlide(const Slide& slide);
    /// Shows no level.
    void EjectSlide();
    void StartLevel();

    void Inject(Scope& scope) override;
    void Fields(FieldList& fields) override;
    /// Every field must name something, and the preview needs a material of its own to change.
    void CheckParts() const override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { _lifetime.Dispose(); }
    Routine ShowPreview(bool desaturate, LevelDataPtr level);
    std::shared_ptr<Sprite> LoadPreview(const LevelData& level) const;

    std::shared_ptr<foundation::OvelinSounds> _sounds;
    std::shared_ptr<SceneLoader> _sceneLoader;
    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
    std::shared_ptr<Sharing> _sharing;

    foundation::CompositeDisposable _lifetime;
    std::shared_ptr<foundation::EnumeratorLock> _lock =
        std::make_shared<foundation::EnumeratorLock>();
    LevelDataPtr _selectedLevel;
};

} // namespace ovelin::campaign
