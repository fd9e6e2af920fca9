/*
 * Passes this layer's component types to the registry it is given, grouped by subject, and keeps
 * no state of its own.
 */
#include "foundation/foundation_components.h"

#include "foundation/animation/animation_helper.h"
#include "foundation/animation/animation_offset_behaviour.h"
#include "foundation/animation/enable_after_delay.h"
#include "foundation/bubble/dialog_bubble.h"
#include "foundation/cameras/camera_swipe_controller.h"
#include "foundation/cameras/main_screen_image_effect.h"
#include "foundation/cameras/ovelin_main_menu_canvas.h"
#include "foundation/cameras/transition_image_effect.h"
#include "foundation/helpers/disable_on_awake.h"
#include "foundation/helpers/main_thread.h"
#include "foundation/helpers/skeleton_data_assets_initialization_behaviour.h"
#include "foundation/helpers/sprite_socket.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/localization/localized_text.h"
#include "foundation/localization/make_all_caps_behaviour.h"
#include "foundation/popups/one_button_popup.h"
#include "foundation/popups/two_buttons_popup.h"
#include "foundation/sounds/gui_button_sounds.h"
#include "foundation/sounds/ovelin_sounds.h"

namespace ovelin::foundation {

// The types are template arguments, so a new component needs both its header above and a place in
// one of these calls.
void RegisterFoundationComponents(ComponentRegistry& registry) {
    registry.Register<AnimationHelper, AnimationOffsetBehaviour, EnableAfterDelay>();
    registry.Register<LocalizationBehaviour, LocalizedText, MakeAllCapsBehaviour>();
    // `StyledGuiButtonSounds` has no include under its own name; it arrives through one of the
    // headers above.
    registry.Register<GuiButtonSounds, OvelinSounds, StyledGuiButtonSounds>();
    registry.Register<CameraSwipeController, OvelinMainMenuCanvas>();
    // Their base `ImageEffect` is left out: it is abstract, as `PushInputs` has no body there, so
    // no object could be made of it.
    registry.Register<MainScreenImageEffect, TransitionImageEffect>();
    registry.Register<DialogBubble, OneButtonPopupView, PopupContainer, TwoButtonsPopupView>();
    // Registering `MainThread` lets scenes bring several into one world; the extra ones destroy
    // themselves when created.
    registry.Register<DisableOnAwake, MainThread, SpriteSocket>();
    registry.Register<SkeletonDataAssetsInitializationBehaviour>();
}

} // namespace ovelin::foundation
