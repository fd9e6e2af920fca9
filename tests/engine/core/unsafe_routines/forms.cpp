/*
 * Holds one way of writing a routine for each FORM_ macro, and one build picks a single form. A
 * routine goes on after its caller has moved on, so what it reads later must be its own or pinned.
 * Most forms here break that rule in one way each.
 */
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/routines/routine.h"

namespace ovelin::test {

#if defined(FORM_Reference)
Routine Say(const std::string& text) {
    WAIT(Seconds(text.size()));
}
#elif defined(FORM_RvalueReference)
Routine Say(std::string&& text) {
    WAIT(Seconds(text.size()));
}
#elif defined(FORM_InitializerList)
Routine Count(std::initializer_list<int> items) {
    WAIT(Seconds(items.size()));
}
#elif defined(FORM_ReferenceWrapper)
// The wrapper is copied into the routine, but the int it refers to is not.
Routine Count(std::reference_wrapper<int> frames) {
    WAIT(Seconds(frames.get()));
}
#elif defined(FORM_Pointer)
Routine Count(int* frames) {
    WAIT(Seconds(*frames));
}
#elif defined(FORM_StringView)
Routine Say(std::string_view text) {
    WAIT(Seconds(text.size()));
}
#elif defined(FORM_Span)
Routine Count(std::span<int> items) {
    WAIT(Seconds(items.size()));
}
#elif defined(FORM_Lambda)
Routine Pause(float seconds) {
    // The captured seconds live in the lambda object, which is gone when this statement ends,
    // while the routine has yet to read them.
    return [seconds]() -> Routine { WAIT(Seconds(seconds)); }();
}
#elif defined(FORM_UnpinnedMember)
struct Plain {
    // Plain has no owner count that a routine could hold on to, so nothing would keep it alive
    // across the wait.
    Routine Pause() { WAIT(NextFrame()); }
};
#elif defined(FORM_TemporaryOperand)
Routine Pause(bool isLong) {
    co_await Seconds(isLong ? 2 : 1);
}
#elif defined(FORM_Yield)
Routine Pause() {
    co_yield NextFrame();
}
#else
// The forms that are safe, so that the refusals above are known to come from the form alone.
struct Pinned : Shared {
    Routine Pause(std::string text) { WAIT(Seconds(text.size())); }
};
Routine Pause(float seconds) {
    WAIT(Seconds(seconds));
}
#endif

} // namespace ovelin::test
