#pragma once

#include <optional>
#include <string>

namespace ovelin::test {

/// Sets a variable of the process's environment for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    std::string _name;
    std::optional<std::string> _previous;
};

} // namespace ovelin::test
