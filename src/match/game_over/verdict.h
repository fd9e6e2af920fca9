#pragma once

#include "rules/field/game_field.h"

namespace ovelin::rules {
class IGameStrategy;
class LevelVariant;
} // namespace ovelin::rules

namespace ovelin::match {

/// Whether a game that has ended with this field is a victory for the level's first player.
bool IsWon(const rules::GameField& field, const rules::IGameStrategy& strategy,
           const rules::LevelVariant& level);

} // namespace ovelin::match
