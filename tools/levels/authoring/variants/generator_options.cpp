/*
 * Manages the list of editor builders for a generator run and renders the run's options as short
 * text. ToString joins the pieces made by the other two text methods and puts the builders' names
 * on a second line, if there are any.
 */
#include "levels/authoring/variants/generator_options.h"

#include <fmt/format.h>

namespace ovelin::levels {
namespace {

// Indexed by the value of ScanDirection, so the order has to follow the enum.
constexpr const char* DirectionNames[] = {"All", "TargetPlayerAdvantage", "EnemyAdvantage"};

} // namespace

// The builder is held through a pointer, so the returned reference survives growth of the list,
// until the builder is removed.
PrototypeBuilder& AdditionalCellsSettings::AddPrototypeBuilder(std::string friendlyName,
                                                               const EditorClass& type) {
    return *_prototypeBuilders.emplace_back(
        std::make_shared<PrototypeBuilder>(std::move(friendlyName), type));
}

void AdditionalCellsSettings::Remove(const PrototypeBuilder& builder) {
    // Compares addresses, so another builder with the same name and type stays.
    std::erase_if(_prototypeBuilders, [&](const auto& held) { return held.get() == &builder; });
}

std::string GeneratorOptions::ToString() const {
    const char* isEmpty = InventoryShouldBeEmpty ? "True" : "False";
    const std::string summary =
        Mode == SeekMode::FullScan
            ? fmt::format("{} | FullScan {} {} | EE: {}", TargetPlayerName,
                          DirectionNames[static_cast<int>(Direction)], ToBaseSettingsString(),
                          isEmpty)
            : fmt::format("{} | FixedCellsCount {} | EE:{} ({})", TargetPlayerName,
                          ToBaseSettingsString(), isEmpty, DumpPlayersCellsCount());

    std::vector<std::string> names;
    if (AdditionalCellsSettings) {
        for (const auto& builder : AdditionalCellsSettings->PrototypeBuilders())
            names.push_back(builder->Name());
    }
    return fmt::format("{}{}{}", summary, names.empty() ? "" : "\n", fmt::join(names, ","));
}

std::string GeneratorOptions::ToBaseSettingsString() const {
    return fmt::format("(V {};m {}; M{}) ", VariantsLimit, MinMoves, MaxMoves);
}

std::string GeneratorOptions::DumpPlayersCellsCount() const {
    std::vector<std::string> entries;
    // The map is sorted by name, so the same counts give the same text, such as Blue=2,Red=1.
    for (const auto& [name, count] : PlayersCellsCount)
        entries.push_back(fmt::format("{}={}", name, count));
    return fmt::to_string(fmt::join(entries, ","));
}

} // namespace ovelin::levels
