#include "rules/players/player_chain_strategies.h"

#include "rules/field/game_field.h"

namespace ovelin::rules {

namespace {

using Node = PlayerChain::Node;

bool CanAct(Player& player, const GameField& field) {
    player.InvalidatePossibleActions(field, /*withoutDuplicates=*/true);
    return !player.PossibleActions().empty();
}

/// The first of the players after `current` who can act, or null.
Node* FindOtherWhoCanAct(const Node* current, const GameField& field) {
    for (Node* node = current->Next; node != current; node = node->Next) {
        if (CanAct(node->Player, field)) return node;
    }
    return nullptr;
}

bool IsAnyOtherSleeping(const Node* current) {
    for (const Node* node = current->Next; node != current; node = node->Next) {
        if (node->Player.IsSleeping()) return true;
    }
    return false;
}

bool OpensRound(const Node* node) {
    return node->Player.Id() == Player::LeadingId;
}

/// Whether the turn, on its way from `current` to `next`, reaches or passes the player who opens
/// each round. A turn that `current` keeps has gone once round the ring.
bool PassesRoundStart(const Node* current, const Node* next) {
    const Node* node = current;
    do {
        node = node->Next;
        if (OpensRound(node)) return true;
    } while (node != next);
    return false;
}

void CountTurn(GameField& field, bool isNewRound) {
    field.SetCurrentRoundAndAction(field.CurrentRound() + (isNewRound ? 1 : 0),
                                   field.CurrentAction() + 1);
}

} // namespace

constinit const RegularPlayerChainStrategy RegularPlayerChainStrategy::Instance;
constinit const EnemiesPaintPlayerChainStrategy EnemiesPaintPlayerChainStrategy::Instance;
constinit const FriendsPaintPlayerChainStrategy FriendsPaintPlayerChainStrategy::Instance;

bool RegularPlayerChainStrategy::TryGetNextPlayer(GameField& field, Node*& current) const {
    Node* other = FindOtherWhoCanAct(current, field);
    const bool canAct = other || (IsAnyOtherSleeping(current) && CanAct(current->Player, field));
    Node* next = other ? other : current;
    CountTurn(field, !canAct || OpensRound(next));
    current = next;
    return canAct;
}

bool EnemiesPaintPlayerChainStrategy::TryGetNextPlayer(GameField& field, Node*& current) const {
    Node* other = FindOtherWhoCanAct(current, field);
    const bool canAct = other || CanAct(current->Player, field);
    Node* next = other ? other : current;
    // A turn that skips the first player still opens a round, or a player who cannot move would
    // stop the count, and the round limit would never end the game.
    CountTurn(field, PassesRoundStart(current, next));
    current = next;
    return canAct;
}

bool FriendsPaintPlayerChainStrategy::TryGetNextPlayer(GameField& field, Node*& current) const {
    const Node* start = current;
    do current = current->Next;
    while (current->Player.IsSleeping() && current != start);

    const bool canAct = CanAct(current->Player, field);
    CountTurn(field, OpensRound(current));
    return canAct;
}

} // namespace ovelin::rules
