/*
 * Turns a count into decimal digits and puts them in the text bound under the field name "Text".
 */
#include "cellviews/bombs/bomb_counter.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"

namespace ovelin::cellviews {

void BombCounter::SetCounterTo(int counter) const {
    Text->SetText(std::to_string(counter));
}

void BombCounter::Fields(FieldList& fields) {
    fields.Add("Text", Text);
}

} // namespace ovelin::cellviews
