#pragma once
// A picture file (content/assets/<address>.json): the picture's name, its
// texture and its rectangle there, pivot and pixels per unit. Portraits of
// skins and the arena's league pictures are such files.
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Sprite.h"

struct PortraitSprite {
    std::string _name;
    std::string _texture;
    Engine::Vector4 _rect{0.0f, 0.0f, 256.0f, 256.0f};  // x, y, width, height in pixels
    Engine::Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.0f;
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _texture);
        ENGINE_SETTINGS_FIELD(f, _rect);
        ENGINE_SETTINGS_FIELD(f, _pivot);
        ENGINE_SETTINGS_FIELD(f, _pixelsPerUnit);
    }

    // The sprite of a loaded file (null for none).
    static Engine::SpritePtr MakeSprite(const PortraitSprite* portrait);
    // The sprite of the file at `address`, loaded at once (null, logged, when it cannot be read).
    static Engine::SpritePtr LoadImmediate(const Engine::AssetReference& address);
};
