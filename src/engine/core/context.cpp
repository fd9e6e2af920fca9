#include "engine/core/context.h"

#include "engine/core/error.h"

namespace ovelin::engine {
namespace {

constinit thread_local Context* current = nullptr;

} // namespace

Context::Context() {
    MakeCurrent();
}

Context::~Context() {
    if (current == this) current = nullptr;
}

Context& Context::Current() {
    if (!current) throw InvalidOperationError("This thread has no current world");
    return *current;
}

Context* Context::FindCurrent() {
    return current;
}

void Context::MakeCurrent() {
    current = this;
}

} // namespace ovelin::engine
