#pragma once

#include <memory>

#include "engine/core/routines/routine.h"
#include "engine/render/material.h"

/// The opacity of a material's main colour. A fade begins from the opacity at the time of the call.
namespace ovelin::foundation::MaterialHelper {

void SetAlpha(Material& material, float alpha);
Routine FadeIn(const std::shared_ptr<Material>& material, float duration);
Routine FadeOut(const std::shared_ptr<Material>& material, float duration);

} // namespace ovelin::foundation::MaterialHelper
