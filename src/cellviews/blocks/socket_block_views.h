#pragma once

#include "cellviews/blocks/socket_freezing_view.h"

namespace ovelin::cellviews {

/// A block looks like a frozen socket without a count.
class SocketBlockView final : public SocketFreezingView, public rules::ISocketBlockView {
public:
    Routine ExplodeByBomb(Handle<rules::IBombCellView> /*bombCellView*/) override {
        return Break();
    }
};

/// A red block with an armoured eye.
class BombResistantSocketBlockView final : public SocketFreezingView,
                                           public rules::IBombResistantSocketBlockView {
protected:
    std::string BorderMaterialName() const override { return "BombResistantBlockBorderMaterial"; }
    std::string ContentMaterialName() const override { return "BombResistantBlockSocketMaterial"; }
    std::string SkinName() const override { return "red"; }
};

} // namespace ovelin::cellviews
