/*
 * Reads a list of level records one by one and sorts them into usable levels and left-out ones
 * with the reason. Writing puts out the usable levels alone.
 */
#include "campaign/progress/level_records.h"

#include "engine/core/error.h"

namespace ovelin::engine {
namespace {

// Runs on a record that has already failed to read, so it checks each step itself and falls back
// to an empty path.
std::string LevelPathIn(const JsonView& record) {
    const auto path = record.IsObject() ? record.Find("_levelPath") : std::nullopt;
    return path && path->IsString() ? path->AsString() : std::string();
}

} // namespace

void JsonCodec<campaign::LevelRecords>::Read(const JsonView& json, campaign::LevelRecords& records,
                                             const JsonContext& context) {
    records = {};
    for (const JsonView& item : json.Items()) {
        try {
            // Only a `DataError` condemns a single record; other exceptions end the whole read.
            records.Levels.push_back(FromJson<campaign::LevelDataPtr>(item, context));
        } catch (const DataError& error) {
            records.LeftOut.push_back({LevelPathIn(item), error.what()});
        }
    }
}

void JsonCodec<campaign::LevelRecords>::Write(JsonWriter& writer,
                                              const campaign::LevelRecords& records,
                                              const JsonContext& context) {
    JsonCodec<std::vector<campaign::LevelDataPtr>>::Write(writer, records.Levels, context);
}

} // namespace ovelin::engine
