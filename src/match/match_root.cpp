/*
 * Lists the match root's four data fields by name, so that a field list can reach them.
 */
#include "match/match_root.h"

#include "engine/assets/json_codecs.h"

namespace ovelin::match {

void MatchRoot::Fields(FieldList& fields) {
    fields.Add("SelectedVariant", SelectedVariant)
        .Add("LevelVariants", LevelVariants)
        .Add("ShowSocketIds", ShowSocketIds)
        .Add("SerializedMoves", SerializedMoves);
}

} // namespace ovelin::match
