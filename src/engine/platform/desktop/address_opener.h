#pragma once

#include <string>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// Opens a web or store address in the program that the platform has for it.
class IAddressOpener {
public:
    virtual ~IAddressOpener() = default;
    /// An address that cannot be opened is logged.
    virtual void Open(const std::string& address) = 0;
};

class DesktopAddressOpener final : public IAddressOpener {
public:
    void Open(const std::string& address) override;
};

} // namespace ovelin::engine
