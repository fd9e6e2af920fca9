#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/scenes.h"
#include "levels/authoring/variants/editor_class.h"

namespace ovelin::levels {

/// Saves the socket editors of the loaded scenes as a `LevelVariant::Data`, and restores them.
///
/// The data is a row of records: the socket's `ViewSocketId` in four bytes, lowest first, then the
/// editor's full class name and its JSON, each after its length in groups of seven bits.
class VariantLoader {
public:
    explicit VariantLoader(const Scenes& scenes) : _scenes(scenes) {}

    static std::span<const EditorClass> GetSocketEditorsTypes() { return EditorClass::All(); }

    /// Throws `DataError` when two socket views share a `ViewSocketId`.
    void CheckIds() const;
    std::vector<std::uint8_t> CreateVariantData() const;
    /// Replaces every editor. Damaged data is a `DataError`, and changes nothing.
    void LoadVariant(std::span<const std::uint8_t> data) const;

private:
    const Scenes& _scenes;
};

} // namespace ovelin::levels
