/*
 * Looks up the authored string as a key, remembers the matching field, and rewrites the text from
 * the current record and again on each language change. `Invalidate` may be called repeatedly: it
 * binds anew when a key is shown and renews its one subscription.
 */
#include "foundation/localization/localized_text.h"

#include <utility>

#include "engine/scene/world.h"
#include "foundation/localization/localization_behaviour.h"

namespace ovelin::foundation {

void LocalizedText::Invalidate() {
    // A service on a text's own object only serves to preview that text.
    for (auto* preview : Object().GetComponents<LocalizationBehaviour>()) preview->Destroy();

    if (const auto field = FindShownKey()) _field = field;
    if (!_field) return;
    auto* service = GetWorld().GetScenes().FindComponent<LocalizationBehaviour>();
    if (!service) return;

    // Without this, a repeated call would leave the former subscription in place beside the new
    // one.
    Unsubscribe();
    _subscription =
        service->LocalizationChanged.Subscribe([self = Handle(*this)](const auto& localization) {
            if (self && localization) self->Show(*localization);
        });
    // The event only brings later changes, so a record that is already loaded is shown here.
    if (service->Localization()) Show(*service->Localization());
}

void LocalizedText::OnCreate() {
    Text::OnCreate();
    Invalidate();
}

OvelinLocalization::Field LocalizedText::FindShownKey() const {
    // A translation may happen to be spelt like a key.
    if (GetText() == _translation) return nullptr;

    constexpr const char* Blanks = " \t\v\f";
    std::string key = GetText();
    std::erase_if(key, [](char c) { return c == '\r' || c == '\n'; });
    // For two blanks, "Share" and one blank, this erases from index 7 and the next line erases the
    // first 2, leaving "Share". If all is blank, `npos + 1` wraps to 0 and the key becomes empty.
    key.erase(key.find_last_not_of(Blanks) + 1);
    key.erase(0, key.find_first_not_of(Blanks));
    return OvelinLocalization::FindField(key);
}

void LocalizedText::Show(const OvelinLocalization& localization) {
    // Kept so that `FindShownKey` can tell this text's own output from a newly set key.
    _translation = localization.*_field;
    SetText(_translation);
}

void LocalizedText::Unsubscribe() {
    if (const DisposablePtr subscription = std::exchange(_subscription, nullptr)) {
        subscription->Dispose();
    }
}

} // namespace ovelin::foundation
