#pragma once
// A reference to an asset by address, as settings records and components hold
// it. Load or instantiate it through Engine::Assets (overloads take a reference).
// In a settings file it is the address as a string ("" or null for none).
#include <string>
#include <string_view>

namespace Engine {

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string address) : _address(std::move(address)) {}

    const std::string& Address() const { return _address; }
    const std::string& RuntimeKey() const { return _address; }
    // Whether it names an address at all (not whether that address exists).
    bool RuntimeKeyIsValid() const { return !_address.empty(); }

    friend bool operator==(const AssetReference&, const AssetReference&) = default;

private:
    std::string _address;
};

}  // namespace Engine
