#pragma once

#include <memory>

#include "engine/container/injected.h"
#include "engine/render/camera.h"

namespace ovelin::foundation {
class LocalizationBehaviour;
class PopupPresenter;
} // namespace ovelin::foundation

namespace ovelin::campaign {

/// The top of the main menu's scene. It stays unseen, behind the title or the wipe, until `Show`.
class Laboratory final : public Component, public IInjected {
public:
    Handle<Camera> MainCamera;

    void Show();
    /// Tells the player that the level they asked for could not be loaded.
    void ShowLevelFailure();

    void Inject(Scope& scope) override;
    void Fields(FieldList& fields) override;
    void CheckParts() const override;

private:
    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
    std::weak_ptr<Scope> _scope;
};

} // namespace ovelin::campaign
