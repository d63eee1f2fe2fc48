#pragma once
// The gym guests' clothing (content: Settings/GuestConfig): the shipped
// materials and the list the gym hands out (and takes from) at run time.
// A material is written inline in the file:
//   {"_name": "Guest_Red", "_shader": "Toon", "_color": "#D94A3A"}
#include <memory>
#include <vector>

#include "engine/anim/Material.h"
#include "engine/assets/SettingsFields.h"

namespace Jolvek {

struct GuestConfig {
    std::vector<std::shared_ptr<Engine::Material>> _materialDefaultGuests{};
    std::vector<std::shared_ptr<Engine::Material>> _materialGuests{};

    const std::vector<std::shared_ptr<Engine::Material>>& MaterialDefaultGuests() const {
        return _materialDefaultGuests;
    }
    std::vector<std::shared_ptr<Engine::Material>>& MaterialGuests() { return _materialGuests; }

    // Refills the run-time list from the shipped one: a new list, the same materials.
    void CopyList() { _materialGuests = _materialDefaultGuests; }

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _materialDefaultGuests);
        ENGINE_SETTINGS_FIELD(f, _materialGuests);
    }
};

}  // namespace Jolvek

namespace Engine {

// A material written inline: its name, shader and main colour (white when not given).
template <>
struct SettingsCodec<std::shared_ptr<Engine::Material>> {
    static bool Read(const SettingsJson& j, std::shared_ptr<Engine::Material>& value, SettingsContext& c);
};

}  // namespace Engine
