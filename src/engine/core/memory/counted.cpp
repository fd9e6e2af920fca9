#include "engine/core/memory/counted.h"

#include "engine/core/error.h"

namespace ovelin::engine {

void Counted::FailUnowned() {
    throw InvalidOperationError("The object is not owned by a Ref, or is still being constructed");
}

void Counted::Delete() const {
    delete this;
}

} // namespace ovelin::engine
