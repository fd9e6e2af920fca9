/*
 * Registers the interface's component types with the given registry, grouped into canvas and
 * drawing types, layout types and widgets.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/mask.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"

namespace ovelin::engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<RectTransform, Canvas, CanvasScaler, Image, Text, GraphicGroup, Mask>();
    registry.Register<LayoutGroup, SizeFitter>();
    // `ToggleGroup` and `Scrollbar` are components in their own right, so they are listed beside
    // the widgets they work with.
    registry.Register<Button, Toggle, ToggleGroup, InputField, ScrollView, Scrollbar>();
}

} // namespace ovelin::engine
