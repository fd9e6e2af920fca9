#pragma once

#include <string>
#include <vector>

#include "campaign/progress/level_data.h"

namespace ovelin::campaign {

/// A stored record that a campaign could not use.
struct LeftOutRecord {
    /// Empty when the record does not say.
    std::string LevelPath;
    std::string Reason;
};

/// The stored records of a campaign's levels. Each is read on its own, so that one that cannot be
/// read costs no more than itself.
struct LevelRecords {
    std::vector<LevelDataPtr> Levels;
    /// What reading left out. It is not stored.
    std::vector<LeftOutRecord> LeftOut;
};

} // namespace ovelin::campaign

template <>
struct ovelin::engine::JsonCodec<ovelin::campaign::LevelRecords> {
    static void Read(const JsonView& json, campaign::LevelRecords& records,
                     const JsonContext& context);
    static void Write(JsonWriter& writer, const campaign::LevelRecords& records,
                      const JsonContext& context);
};
