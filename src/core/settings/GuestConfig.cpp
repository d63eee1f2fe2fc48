/*
 * Turns one inline material entry into a shared Engine::Material. The entry is first read into a
 * plain description, and the material is built from that only when the read succeeds.
 */
#include "core/settings/GuestConfig.h"

#include <string>

#include "engine/assets/SettingsCodec.h"
#include "engine/math/Color.h"

namespace {

// Its initial values serve for keys the entry omits.
struct MaterialDescription {
    std::string _name = "Material";
    std::string _shader = "Standard";
    Engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _shader);
        ENGINE_SETTINGS_FIELD(f, _color);
    }
};

}  // namespace

namespace Engine {

bool SettingsCodec<std::shared_ptr<Engine::Material>>::Read(const SettingsJson& j,
                                                            std::shared_ptr<Engine::Material>& value,
                                                            SettingsContext& c) {
    if (j.is_null()) {
        // A null entry is a successful read, so a material list can contain null pointers.
        value = nullptr;
        return true;
    }
    MaterialDescription description;
    // Returning here leaves the caller's value unchanged.
    if (!SettingsCodec<MaterialDescription>::Read(j, description, c)) return false;
    // Each entry gets its own material, even when two entries are identical.
    auto material = std::make_shared<Engine::Material>(description._name, description._shader);
    material->SetColor(description._color);
    value = std::move(material);
    return true;
}

}  // namespace Engine
