/*
 * Hands `Url` to the address opener when the button on the same object is clicked. The opener
 * comes from `Inject`, and the listener is added on start.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/assets/json_codecs.h"
#include "engine/container/injected.h"
#include "engine/container/scope.h"
#include "engine/platform/desktop/address_opener.h"
#include "engine/ui/widgets/button.h"

namespace ovelin::campaign {

/// Makes its object's button open an address.
class OpenLinkOnClick final : public Component, public IInjected {
public:
    std::string Url;

    void Inject(Scope& scope) override { _opener = scope.Resolve<IAddressOpener>(); }
    void Fields(FieldList& fields) override { fields.Add("Url", Url); }
    void CheckParts() const override { NeedComponent<Button>(); }

private:
    void OnStart() override {
        Object().RequireComponent<Button>().Clicked.AddListener([this] {
            // Checked at the click, as `_opener` is null until `Inject` has run. `Url` is also
            // read now, so a later change counts.
            RequireInjected();
            _opener->Open(Url);
        });
    }

    std::shared_ptr<IAddressOpener> _opener;
};

} // namespace ovelin::campaign
