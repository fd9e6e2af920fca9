/*
 * Overrides an environment variable and later puts back its earlier state, telling a variable that
 * was unset from one that was empty.
 */
#include "support/scoped_variable.h"

#include <cstdlib>

namespace ovelin::test {

ScopedVariable::ScopedVariable(std::string name, const std::string& value)
    : _name(std::move(name)) {
    // Copied before setenv, which may invalidate the text that getenv points to.
    if (const char* previous = std::getenv(_name.c_str())) _previous = previous;
    setenv(_name.c_str(), value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
    if (_previous) setenv(_name.c_str(), _previous->c_str(), 1);
    else unsetenv(_name.c_str());
}

} // namespace ovelin::test
