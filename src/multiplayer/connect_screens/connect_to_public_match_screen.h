/*
 * Declares the screen that looks for strangers and its small view of a back button and a status
 * line. ConnectScreen supplies the common part, while this class adds the search, the notice and
 * the rule that settles who hosts. Its two coroutines are started when the view is attached.
 */
#pragma once

#include <optional>

#include "engine/ui/text/text.h"
#include "multiplayer/connect_screens/connect_screen.h"

namespace ovelin::multiplayer {

class ConnectToPublicMatchScreenView final : public Component {
public:
    Handle<Button> BackButton;
    Handle<Text> StatusLabel;

    void Fields(FieldList& fields) override {
        fields.Add("BackButton", BackButton).Add("StatusLabel", StatusLabel);
    }
};

/// Waits for strangers, and meanwhile tries every public host in turn. Of two that try each other,
/// the one whose id has the larger hash hosts.
class ConnectToPublicMatchScreen final : public ConnectScreen<ConnectToPublicMatchScreenView> {
public:
    ConnectToPublicMatchScreen(const std::shared_ptr<const foundation::ViewData>& viewData,
                               std::shared_ptr<Peer> peer,
                               std::shared_ptr<MasterServer> masterServer,
                               std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
                               std::shared_ptr<MultiplayerScope> scope,
                               std::shared_ptr<campaign::SwitchOffMultiplayer> switchOffMultiplayer,
                               std::shared_ptr<foundation::LocalizationBehaviour> localization);

private:
    void AttachToView() override;
    bool Welcomes(const std::string& remoteId) const override;
    Routine TryConnectToHost();
    Routine WaitForTimeout();

    // Asked for its texts only when the notice is due, not when the screen is built.
    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
    // Holds an id only while a join to that host is in progress, and is empty at other times.
    // TryConnectToHost writes it and Welcomes reads it.
    std::optional<std::string> _connectingHostId;
};

} // namespace ovelin::multiplayer
