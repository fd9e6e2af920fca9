#pragma once

#include "engine/scene/component.h"

namespace ovelin::foundation {

/// The base of the component whose object lasts as long as the application, and so do its children.
class ApplicationRoot : public Component {};

} // namespace ovelin::foundation
