#pragma once

#include <string>

#include "foundation/localization/ovelin_localization.h"
#include "rules/level/level_enums.h"
#include "tutorial/chains/match_event_chain.h"

namespace ovelin::match {
class MatchRoot;
}

namespace ovelin::tutorial {

struct ChainBuilderFactory;

/// What a level without a script has for a lesson: its goal, in a bubble at the mode button.
class ShowMatchGoalEvent {
public:
    ShowMatchGoalEvent(const ChainBuilderFactory& newChain, const match::MatchRoot& matchRoot);

    const MatchEventChains& Chains() const { return _chains; }
    /// Throws `ArgumentOutOfRangeError` when the level's goal is none of the known ones.
    std::string GetModeDescriptionText(const foundation::OvelinLocalization& localization) const {
        return _description(localization);
    }

private:
    foundation::TextSelector _description;
    MatchEventChains _chains;
};

} // namespace ovelin::tutorial
