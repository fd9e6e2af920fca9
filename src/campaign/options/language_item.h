#pragma once

#include <memory>

#include "engine/container/injected.h"
#include "engine/platform/desktop/system_language.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace ovelin::foundation {
class LocalizationBehaviour;
}

namespace ovelin::campaign {

/// A button that switches the game to one language, which it names in that language.
class LanguageItem final : public Component, public IInjected {
public:
    SystemLanguage Language = SystemLanguage::English;
    Handle<engine::Text> Text;
    Handle<engine::Button> Button;
    Handle<Image> SelectionHighlight;
    /// The flag.
    Handle<Image> Icon;

    bool IsSelected() const;

    void Inject(Scope& scope) override;
    void Fields(FieldList& fields) override;

private:
    void OnStart() override { StartCoroutine(Initialize()); }
    void OnFrame() override { SelectionHighlight->SetEnabled(IsSelected()); }
    Routine Initialize();

    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
};

} // namespace ovelin::campaign
