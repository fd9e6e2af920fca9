#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levels/authoring/variants/prototype_builder.h"

namespace ovelin::levels {

/// Whose cells are to be the more numerous at the start.
enum class ScanDirection { All = 0, TargetPlayerAdvantage = 1, EnemyAdvantage = 2 };
enum class SeekMode { FullScan = 0, FixedCellsCount = 1 };

/// The editors that a generator places.
class AdditionalCellsSettings {
public:
    int Count() const { return static_cast<int>(_prototypeBuilders.size()); }
    std::vector<std::shared_ptr<PrototypeBuilder>> PrototypeBuilders() const {
        return _prototypeBuilders;
    }

    PrototypeBuilder& AddPrototypeBuilder(std::string friendlyName, const EditorClass& type);
    void Remove(const PrototypeBuilder& builder);

private:
    std::vector<std::shared_ptr<PrototypeBuilder>> _prototypeBuilders;
};

/// What one run of the generator looks for.
struct GeneratorOptions {
    std::optional<levels::AdditionalCellsSettings> AdditionalCellsSettings;
    ScanDirection Direction = ScanDirection::All;
    /// The win must use up the player's abilities.
    bool InventoryShouldBeEmpty = false;
    /// The level gets no limit, so there is no shortest win to prove.
    bool InfinityRounds = false;
    int MaxMoves = 0;
    int MinMoves = 0;
    SeekMode Mode = SeekMode::FullScan;
    /// Of all players together, for `FullScan`.
    IntRange NumberOfCellsRange{2, 2};
    /// By player name, for `FixedCellsCount`.
    std::map<std::string, int> PlayersCellsCount;
    std::string TargetPlayerName;
    int VariantsLimit = 0;
    /// The computer must get to move before it is beaten.
    bool NeedEnemyMove = false;

    std::string ToString() const;
    std::string ToBaseSettingsString() const;
    std::string DumpPlayersCellsCount() const;
};

} // namespace ovelin::levels
