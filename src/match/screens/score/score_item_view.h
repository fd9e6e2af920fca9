#pragma once

#include <string>

#include "engine/ui/text/text.h"

namespace ovelin::foundation {
class CompositeDisposable;
}

namespace ovelin::cellviews {
class CellViewFactory;
}

namespace ovelin::match {

/// A plate with a player's cell and a number on it.
class ScoreItemView final : public Component {
public:
    Handle<SceneObject> IconPlaceHodler;
    Handle<Text> ScoreLabel;
    /// The parent of the player's ability bar.
    Handle<SceneObject> InventoryPlaceHolder;

    /// Makes an instance of a template with its pivot on its anchor. It ends with `lifetime`.
    static ScoreItemView& Load(const std::string& templateName, SceneObject& parent, Vec2 pivot,
                               foundation::CompositeDisposable& lifetime);

    /// The icon is a living cell, which shows in front of a camera's canvas of order 21 or less.
    void AddIcon(cellviews::CellViewFactory& cellViewFactory, int playerId) const;

    void Fields(FieldList& fields) override;
};

} // namespace ovelin::match
