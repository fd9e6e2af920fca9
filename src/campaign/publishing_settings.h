#pragma once

#include <string>

namespace ovelin::campaign {

/// Where the game is published and reports to. These are reserved example names, which reach
/// nobody: whoever publishes the game puts their own here.
struct PublishingSettings {
    std::string WebSite = "https://ovelin.example";
    std::string StoreHost = "store.example";
    std::string PackageIdentifier = "example.ovelin";
    /// With its scheme.
    std::string StatisticsServer = "https://statistics.ovelin.example";
};

} // namespace ovelin::campaign
