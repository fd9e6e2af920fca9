/*
 * Turns a resident's kind into its name, as a view of a string literal that stays valid for the
 * whole run.
 */
#include "rules/residents/socket_resident.h"

#include "engine/core/error.h"

namespace ovelin::rules {

std::string_view NameOf(ResidentKind kind) {
    switch (kind) {
        case ResidentKind::BasicCell: return "BasicCell";
        case ResidentKind::TimeBomb: return "TimeBomb";
        case ResidentKind::JellyCell: return "JellyCell";
        case ResidentKind::SocketBlock: return "SocketBlock";
        case ResidentKind::BombResistantSocketBlock: return "BombResistantSocketBlock";
        case ResidentKind::GreenSocketBlock: return "GreenSocketBlock";
        case ResidentKind::TeleportSocketEffect: return "TeleportSocketEffect";
    }
    // Reached only by a value outside the enumeration, such as 7 cast to ResidentKind, whose
    // enumerators run from 0 to 6.
    throw ArgumentOutOfRangeError("kind");
}

} // namespace ovelin::rules
