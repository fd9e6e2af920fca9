#pragma once

#include "cellviews/cell_view_base.h"

namespace ovelin::cellviews {

/// A prize that grows into a socket and shrinks away. No resident has one yet.
class BonusCellViewBase : public CellViewBase {
public:
    /// Puts it at a position within its parent, and starts its growth from nothing.
    void AppearAtField(Vec3 position);
    Routine PlayAppearAnimation();
    /// Shrinks it, and destroys its object.
    Routine Disappear();

    Routine ExplodeByBomb(Handle<rules::IBombCellView> /*bombCellView*/) override {
        return Disappear();
    }

protected:
    BonusCellViewBase() = default;
};

class MoneyBonusCellView final : public BonusCellViewBase {
public:
    /// Ends at once: `AppearAtField` does all there is to do.
    static Routine Appear() { return {}; }
};

class RandomReproductionBonusCellView final : public BonusCellViewBase {};

class MoveAmplifierCellView final : public CellViewBase {
public:
    /// Shrinks it to nothing. Its object stays.
    Routine ExplodeByBomb(Handle<rules::IBombCellView> bombCellView) override;
};

} // namespace ovelin::cellviews
