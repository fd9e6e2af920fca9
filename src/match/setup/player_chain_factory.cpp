/*
 * Seats the players by handing the rules the variant that is selected when Create is called,
 * together with the given strategy.
 */
#include "match/setup/player_chain_factory.h"

#include "match/match_root.h"
#include "rules/game/match_rules.h"

namespace ovelin::match {

Ref<rules::PlayerChain> SpChainFactory::Create(const rules::IPlayerChainStrategy& strategy) {
    return rules::CreatePlayerChain(_matchRoot->SelectedVariant, strategy);
}

} // namespace ovelin::match
