/*
 * Declares the one call that registers the campaign's component types.
 */
#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {
class ComponentRegistry;
}

namespace ovelin::campaign {

void RegisterCampaignComponents(ComponentRegistry& registry);

} // namespace ovelin::campaign
