#pragma once

#include <memory>

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/screens/view_model.h"

namespace ovelin::foundation {
class LocalizationBehaviour;
class PopupPresenter;
class ScreenNavigator;
} // namespace ovelin::foundation

namespace ovelin::multiplayer {

class MasterServer;

class NoConnectionScreenView final : public Component {
public:
    Handle<Button> BackButton;
    Handle<Text> MessageLabel;
    Handle<Button> TryAgainButton;

    void Fields(FieldList& fields) override {
        fields.Add("BackButton", BackButton).Add("MessageLabel", MessageLabel);
        fields.Add("TryAgainButton", TryAgainButton);
    }
};

/// The first screen of multiplayer. Its button looks for the master server, and once that is found
/// offers a private or a public match.
class NoConnectionScreen final : public foundation::ViewModel<NoConnectionScreenView> {
public:
    NoConnectionScreen(const std::shared_ptr<const foundation::ViewData>& viewData,
                       std::shared_ptr<foundation::PopupPresenter> popupPresenter,
                       std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
                       std::shared_ptr<MasterServer> masterServer,
                       std::shared_ptr<foundation::LocalizationBehaviour> localization);

    bool NeedCurtain() const override { return true; }

private:
    void AttachToView() override;
    Routine CheckConnection();

    std::shared_ptr<foundation::PopupPresenter> _popupPresenter;
    std::shared_ptr<foundation::ScreenNavigator> _screenNavigator;
    std::shared_ptr<MasterServer> _masterServer;
    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
    /// Lasts until the popup has been answered.
    RoutineHandle _check;
};

} // namespace ovelin::multiplayer
