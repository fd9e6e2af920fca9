#pragma once

#include <memory>
#include <optional>

#include "foundation/bubble/dialog_bubble.h"
#include "foundation/localization/ovelin_localization.h"
#include "match/screens/in_game/in_game_menu_view.h"

namespace ovelin::foundation {
class LocalizationBehaviour;
class OvelinSounds;
} // namespace ovelin::foundation

namespace ovelin::match {

/// A speech bubble that points at one member of the in-game menu. It is used once.
class InGameMenuDialog final : public Shared {
public:
    struct Settings {
        InGameMenuView::MemberType Member;
        foundation::TextSelector Text;
        foundation::DialogBubble::AnchorPoint AnchorPoint;
        float Margin = 0;
        float TipMargin = 0;
        /// Only a click on the member's button closes it, and not a tap anywhere.
        bool WaitForClick = false;
        /// Where in the world it stands, if not at the member.
        std::optional<Vec2> Position{};
    };

    InGameMenuDialog(Settings settings, std::shared_ptr<foundation::OvelinSounds> sounds,
                     std::shared_ptr<foundation::LocalizationBehaviour> localization);

    /// Shows the bubble, and ends soon after it has been closed or the menu has gone. Throws
    /// `InvalidOperationError` without a menu, or unless `Member` names exactly one member.
    Routine Execute();
    void Close();

private:
    void Show(const InGameMenuView& view);
    Routine WaitForClick(Handle<Button> button);

    Settings _settings;
    std::shared_ptr<foundation::OvelinSounds> _sounds;
    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
    std::optional<foundation::DialogBubble::DialogRef> _dialogRef;
};

} // namespace ovelin::match
