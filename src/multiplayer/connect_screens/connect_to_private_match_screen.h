/*
 * Declares a screen that pairs two devices through a PIN, and the view that holds its widgets. The
 * screen builds on ConnectScreen and overrides what happens once the view is attached and which
 * remote peers are welcome. An attempt runs as a coroutine, with a flag on the screen to record
 * it.
 */
#pragma once

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/input_field.h"
#include "multiplayer/connect_screens/connect_screen.h"

namespace ovelin::multiplayer {

class ConnectToPrivateMatchScreenView final : public Component {
public:
    Handle<Button> BackButton;
    Handle<InputField> EnterPinField;
    Handle<Button> ForceConnectButton;
    /// Shown after an attempt that failed.
    Handle<Text> MessageLabel;
    /// Shown during an attempt.
    Handle<SceneObject> Progress;
    Handle<Text> SelfPinLabel;

    // Lists each handle under its own member name, so a new handle needs an entry here too.
    void Fields(FieldList& fields) override {
        fields.Add("BackButton", BackButton).Add("EnterPinField", EnterPinField);
        fields.Add("ForceConnectButton", ForceConnectButton).Add("MessageLabel", MessageLabel);
        fields.Add("Progress", Progress).Add("SelfPinLabel", SelfPinLabel);
    }
};

/// Friends meet here: one types the other's PIN. If both do, the larger PIN hosts.
class ConnectToPrivateMatchScreen final : public ConnectScreen<ConnectToPrivateMatchScreenView> {
public:
    ConnectToPrivateMatchScreen(
        const std::shared_ptr<const foundation::ViewData>& viewData,
        std::shared_ptr<foundation::ScreenNavigator> screenNavigator, std::shared_ptr<Peer> peer,
        std::shared_ptr<campaign::SwitchOffMultiplayer> switchOffMultiplayer,
        std::shared_ptr<MasterServer> masterServer,
        std::shared_ptr<const PrivateHostPin> privateHostPin,
        std::shared_ptr<MultiplayerScope> scope);

private:
    void AttachToView() override;
    bool Welcomes(const std::string& remoteId) const override;
    void OnPinChanged(const std::string& text);
    // Takes the PIN by value because a coroutine outlives the call that starts it. A reference
    // could dangle after the first wait, while this copy lives in the coroutine's frame.
    Routine TryConnectToPrivateHost(std::string pin);
    void ShowAttempt(bool isUnderWay) const;

    // Pointer to const: this screen reads the PIN but cannot change it.
    std::shared_ptr<const PrivateHostPin> _privateHostPin;
    bool _connecting = false;
};

} // namespace ovelin::multiplayer
