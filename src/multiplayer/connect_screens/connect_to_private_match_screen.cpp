/*
 * Lets two devices find each other by PIN. Each lists itself as a host under a game type made from
 * its own PIN and searches under the type made from the PIN typed in. A text of full length or the
 * button starts an attempt, which fetches the list, joins the first suitable host and unlocks the
 * inputs if the search is still on.
 */
#include "multiplayer/connect_screens/connect_to_private_match_screen.h"

#include <charconv>

#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "foundation/async/flag_scope.h"
#include "foundation/async/global_runner.h"
#include "foundation/widgets/listeners.h"
#include "multiplayer/connection/private_host_pin.h"
#include "multiplayer/peers/tools/validate.h"

namespace ovelin::multiplayer {

namespace {

constexpr float ConnectionTimeout = 5;

// Listing and searching must give the same text to meet, so both use this: the PIN 1234 becomes
// "private-1234".
std::string GameTypeOf(const std::string& pin) {
    return "private-" + pin;
}

std::string LobbyName() {
    const std::string_view name =
        CutToLength(World::Current().Get<Device>().Name, MaxLobbyNameLength);
    return std::string(name.empty() ? Device::NotAvailable : name);
}

} // namespace

ConnectToPrivateMatchScreen::ConnectToPrivateMatchScreen(
    const std::shared_ptr<const foundation::ViewData>& viewData,
    std::shared_ptr<foundation::ScreenNavigator> screenNavigator, std::shared_ptr<Peer> peer,
    std::shared_ptr<campaign::SwitchOffMultiplayer> switchOffMultiplayer,
    std::shared_ptr<MasterServer> masterServer,
    std::shared_ptr<const PrivateHostPin> privateHostPin, std::shared_ptr<MultiplayerScope> scope)
    : ConnectScreen(viewData, std::move(screenNavigator), std::move(peer),
                    std::move(switchOffMultiplayer), std::move(masterServer), std::move(scope)),
      _privateHostPin(std::move(privateHostPin)) {}

void ConnectToPrivateMatchScreen::AttachToView() {
    const std::string pin = std::to_string(_privateHostPin->Value());
    View->SelfPinLabel->SetText(pin);
    GoOnline(MultiplayerScopeType::Private, {LobbyName(), GameTypeOf(pin)});
    _lifetime.Add(foundation::AddTextChangedListener(
        *View->EnterPinField, [this](const std::string& text) { OnPinChanged(text); }));
    _lifetime.Add(View->ForceConnectButton->Clicked.Subscribe([this] {
        // The button starts an attempt with the text as it stands, so the same PIN can be tried
        // again without typing.
        foundation::StartCoroutineGlobal(TryConnectToPrivateHost(View->EnterPinField->GetText()));
    }));
}

bool ConnectToPrivateMatchScreen::Welcomes(const std::string& /*remoteId*/) const {
    // Until this device is joining someone, anybody may come in. While it is, only a lower typed
    // PIN is let in: if 1200 and 3400 join each other, 3400 accepts and stays host, while 1200
    // refuses and becomes the client. Text that does not begin with a number is refused as well.
    if (!_connecting) return true;
    const std::string text = View->EnterPinField->GetText();
    int friendsPin = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), friendsPin);
    return error == std::errc() && friendsPin < _privateHostPin->Value();
}

void ConnectToPrivateMatchScreen::OnPinChanged(const std::string& text) {
    if (std::ssize(text) == PrivateHostPin::Length)
        foundation::StartCoroutineGlobal(TryConnectToPrivateHost(text));
}

// The PIN is taken by value, since the coroutine goes on after the caller's text may be gone.
Routine ConnectToPrivateMatchScreen::TryConnectToPrivateHost(std::string pin) {
    // A locked field means that an attempt is under way, so a second start ends here.
    if (!IsSearching() || !View->EnterPinField->IsInteractable()) co_return;
    ShowAttempt(true);
    const auto list = _peer->Client()->GetHostList(HostListSeconds, GameTypeOf(pin));
    WAIT(list->Token().WaitHandle());
    // During the wait the screen may have been disposed or the client stopped, and then the view
    // must be left alone.
    if (!IsSearching()) co_return;

    if (const auto friends = JoinableHostIds(list->GetResult()); !friends.empty()) {
        // Set for the join alone and cleared at the end of the block, so after a failed attempt
        // Welcomes lets anybody in again.
        const foundation::FlagScope connecting(_connecting);
        WAIT(Join(friends.front(), ConnectionTimeout));
    }
    if (IsSearching()) ShowAttempt(false);
}

void ConnectToPrivateMatchScreen::ShowAttempt(bool isUnderWay) const {
    View->EnterPinField->SetInteractable(!isUnderWay);
    View->ForceConnectButton->SetInteractable(!isUnderWay);
    // The button is shown once an attempt has ended, and later attempts only disable it.
    if (!isUnderWay) View->ForceConnectButton->Object().SetActive(true);
    View->MessageLabel->Object().SetActive(!isUnderWay);
    View->Progress->SetActive(isUnderWay);
}

} // namespace ovelin::multiplayer
