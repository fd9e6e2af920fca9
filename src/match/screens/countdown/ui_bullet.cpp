/*
 * Switches a bullet's look by swapping pictures and toggling objects. The active or inactive look
 * and the bead's visibility are set apart from each other, so a caller has to choose both.
 */
#include "match/screens/countdown/ui_bullet.h"

#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene_object.h"

namespace ovelin::match {

void UiBullet::MakeActive() const {
    Indicator->Picture = ActiveBullet;
    Circle->Picture = ActiveCircle;
    HintBullet->Object().SetActive(false);
}

void UiBullet::MakeInactive() const {
    Indicator->Picture = InactiveBullet;
    Circle->Picture = InactiveCircle;
    HintBullet->Object().SetActive(false);
}

// Leaves the circle as it is, so a hinted bullet still shows whether it is the current one. The
// bead is turned on in case its round had passed.
void UiBullet::MakeHint() const {
    TurnOn();
    Indicator->Picture = InactiveBullet;
    HintBullet->Object().SetActive(true);
}

void UiBullet::TurnOn() const {
    Indicator->Object().SetActive(true);
}

void UiBullet::TurnOff() const {
    Indicator->Object().SetActive(false);
}

void UiBullet::Fields(FieldList& fields) {
    fields.Add("ActiveBullet", ActiveBullet)
        .Add("ActiveCircle", ActiveCircle)
        .Add("Circle", Circle)
        .Add("InactiveBullet", InactiveBullet)
        .Add("InactiveCircle", InactiveCircle)
        .Add("HintBullet", HintBullet)
        .Add("Indicator", Indicator);
}

} // namespace ovelin::match
