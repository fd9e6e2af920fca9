/*
 * Shows an ability's icon and its count, and flips the label when the count changes. `_quantity`
 * holds the newest text at once, while the label takes it over halfway through the flip.
 */
#include "match/screens/abilities/ability_button.h"

#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene_object.h"
#include "foundation/tweens/tween.h"
#include "rules/inventory/abilities.h"

namespace ovelin::match {
namespace {

constexpr float FoldSeconds = 0.2f;

} // namespace

void AbilityButton::SetIcon(const rules::IAbility* ability) const {
    // Abilities are told apart by address against the shared instances; one that matches neither
    // leaves the image unchanged.
    if (!ability) Image->SetColor({0, 0, 0, 0});
    else if (ability == &rules::SpawnBombAbility::Instance) Image->Picture = BombIcon;
    else if (ability == &rules::BlockSocketAbility::Instance) Image->Picture = BlockIcon;
}

void AbilityButton::ChangeQuantity(int quantity) {
    // Going from 3 to 2 leaves "3" in `previous` and starts a flip; a repeated 2 returns early and
    // lets a running flip go on.
    const std::string previous = std::exchange(_quantity, std::to_string(quantity));
    if (previous == _quantity) return;

    _flip.Stop();
    if (previous.empty() || !IsRunning()) Text->SetText(_quantity);
    else _flip = StartCoroutine(Flip());
}

void AbilityButton::Fields(FieldList& fields) {
    fields.Add("Button", Button)
        .Add("Text", Text)
        .Add("Image", Image)
        .Add("BombIcon", BombIcon)
        .Add("BlockIcon", BlockIcon);
}

void AbilityButton::OnCreate() {
    Text->SetText(_quantity);
}

void AbilityButton::OnDisable() {
    // A flip ends when the button is hidden, and must not leave the label folded or out of date.
    if (!Text) return;
    Text->SetText(_quantity);
    Text->GetTransform().SetLocalScale(Vec3(1));
}

Routine AbilityButton::Flip() {
    WAIT(FoldLabel(0));
    // Swapped at zero width, where the change cannot be seen.
    Text->SetText(_quantity);
    WAIT(FoldLabel(1));
}

Routine AbilityButton::FoldLabel(float to) {
    const auto setWidth = [this](float x) { Text->GetTransform().SetLocalScale({x, 1, 1}); };
    // Read from the label, so a flip that follows one stopped at 0.4 goes on from there without a
    // jump.
    const float from = Text->GetTransform().LocalScale().x;
    WAIT(foundation::Tween::F::Lerp(FoldSeconds, from, to, setWidth).Iterate());
}

} // namespace ovelin::match
