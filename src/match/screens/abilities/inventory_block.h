#pragma once

namespace ovelin::match {

/// The switch with which a lesson forbids abilities.
struct InventoryBlock {
    /// While it is set, a press on an ability button does nothing.
    bool IsSet = false;
};

} // namespace ovelin::match
