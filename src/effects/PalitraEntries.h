#pragma once
// The entries of a palette (PalitraAsset): each has a text key and one value.
// Values that are shared objects (materials, sprites, fonts) are made from
// their description once per entry, so every applier given an entry gets the
// very same object.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Material.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace JolvoManager::Palitra {

// One material of a renderer's list: its name, shader and main colour.
struct PalitraMaterialDescription {
    std::string _name = "Material";
    std::string _shader = "Standard";
    Engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _shader);
        ENGINE_SETTINGS_FIELD(f, _color);
    }
};

using Materials = std::vector<std::shared_ptr<Engine::Material>>;

struct PalitraMaterial {
    std::string _key;
    std::vector<PalitraMaterialDescription> _materials;

    const std::string& Key() const { return _key; }
    // The full material list of a renderer.
    const Materials& GetMaterials() const;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _key);
        ENGINE_SETTINGS_FIELD(f, _materials);
    }

private:
    mutable std::shared_ptr<Materials> _made;
};

struct PalitraImage {
    std::string _key;
    std::string _sprite;  // the sprite's name

    const std::string& Key() const { return _key; }
    Engine::SpritePtr Sprite() const;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _key);
        ENGINE_SETTINGS_FIELD(f, _sprite);
    }

private:
    mutable Engine::SpritePtr _made;
};

struct PalitraLabel {
    std::string _key;
    std::string _font;  // the font asset's name

    const std::string& Key() const { return _key; }
    Engine::FontPtr Font() const;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _key);
        ENGINE_SETTINGS_FIELD(f, _font);
    }

private:
    mutable Engine::FontPtr _made;
};

struct PalitraEnv {
    std::string _key;
    Engine::AssetReference _pref;  // the template of the extra scenery object

    const std::string& Key() const { return _key; }

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _key);
        ENGINE_SETTINGS_FIELD(f, _pref);
    }
};

struct PalitraColor {
    std::string _key;
    Engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};

    const std::string& Key() const { return _key; }
    const Engine::Color& Color() const { return _color; }

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _key);
        ENGINE_SETTINGS_FIELD(f, _color);
    }
};

// The sky material a palette names by address.
struct PalitraSkybox {
    std::string _name = "Skybox";
    Engine::Color _skyTint{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Color _groundColor{0.37f, 0.35f, 0.34f, 1.0f};

    std::shared_ptr<Engine::Material> MakeMaterial() const;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _skyTint);
        ENGINE_SETTINGS_FIELD(f, _groundColor);
    }
};

}  // namespace JolvoManager::Palitra
