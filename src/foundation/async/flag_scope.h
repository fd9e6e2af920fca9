#pragma once

namespace ovelin::foundation {

/// Holds a flag up while it lives. As a local of a member routine, it clears a "busy" flag of the
/// routine's own object however the routine ends: by itself, by an error or by being stopped.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : _flag(flag) { _flag = true; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    ~FlagScope() { _flag = false; }

private:
    bool& _flag;
};

} // namespace ovelin::foundation
