#pragma once
// A palette entry: a UI sprite (by name) under a key, made once.
#include <string>

#include "engine/assets/SettingsFields.h"
#include "engine/ui/Sprite.h"

namespace JolvoManager::Palitra {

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

}  // namespace JolvoManager::Palitra
