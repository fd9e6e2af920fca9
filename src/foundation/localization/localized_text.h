#pragma once

#include <string>

#include "engine/core/disposable.h"
#include "engine/ui/text/text.h"
#include "foundation/localization/ovelin_localization.h"

namespace ovelin::foundation {

/// A text that is authored as a key, shows that key's text, and follows the language.
class LocalizedText final : public Text {
public:
    /// Binds it to the key that it shows, if there is a localization service. One that shows no key
    /// keeps the binding it has. It does this itself when it is created.
    void Invalidate();

protected:
    void OnCreate() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    OvelinLocalization::Field FindShownKey() const;
    void Show(const OvelinLocalization& localization);
    void Unsubscribe();

    OvelinLocalization::Field _field = nullptr;
    std::string _translation;
    DisposablePtr _subscription;
};

} // namespace ovelin::foundation
