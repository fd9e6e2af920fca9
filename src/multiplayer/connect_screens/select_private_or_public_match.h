/*
 * Declares the popup that stands between the connection check and the two connect screens, and the
 * view with its name field and buttons. The popup keeps no name of its own: it reads and changes
 * the shared SelfPlayer.
 */
#pragma once

#include <memory>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "foundation/popups/popup_view_model.h"

namespace ovelin::foundation {
class ScreenNavigator;
}

namespace ovelin::multiplayer {

// A forward declaration is enough, since a shared_ptr can be held and moved while its type is
// incomplete. Code that reads the name needs the full definition.
struct SelfPlayer;

class SelectPrivateOrPublicMatchView final : public Component {
public:
    Handle<InputField> PlayerNameInput;
    Handle<Button> PrivateButton;
    Handle<Button> PublicButton;

    void Fields(FieldList& fields) override {
        fields.Add("PlayerNameInput", PlayerNameInput);
        fields.Add("PrivateButton", PrivateButton).Add("PublicButton", PublicButton);
    }
};

/// Takes the player's name, and asks whether to meet friends or strangers.
class SelectPrivateOrPublicMatch final
    : public foundation::PopupViewModel<SelectPrivateOrPublicMatchView> {
public:
    SelectPrivateOrPublicMatch(const std::shared_ptr<const foundation::ViewData>& viewData,
                               std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
                               std::shared_ptr<SelfPlayer> selfPlayer)
        : PopupViewModel(viewData),
          _screenNavigator(std::move(screenNavigator)),
          _selfPlayer(std::move(selfPlayer)) {}

private:
    void AttachToView() override;

    std::shared_ptr<foundation::ScreenNavigator> _screenNavigator;
    // Shared with its other owners, so they see a name changed here.
    std::shared_ptr<SelfPlayer> _selfPlayer;
};

} // namespace ovelin::multiplayer
