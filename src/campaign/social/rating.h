#pragma once

#include "campaign/publishing_settings.h"
#include "engine/platform/desktop/address_opener.h"

namespace ovelin::campaign::Rating {

/// Opens the game's page in the store's own program.
inline void Rate(IAddressOpener& opener, const PublishingSettings& settings) {
    opener.Open("market://details?id=" + settings.PackageIdentifier);
}

} // namespace ovelin::campaign::Rating
