/*
 * Turns a picture file into a sprite; `_rect` holds x, y, width and height, so its z and w become
 * the width and height of the Rect.
 */
#include "runner/skins/PortraitSprite.h"

#include "engine/assets/Assets.h"
#include "engine/math/Rect.h"

Engine::SpritePtr PortraitSprite::MakeSprite(const PortraitSprite* portrait) {
    if (!portrait) return nullptr;
    return Engine::Sprite::Create(
        portrait->_name,
        Engine::Rect(portrait->_rect.x, portrait->_rect.y, portrait->_rect.z, portrait->_rect.w),
        portrait->_pivot, portrait->_pixelsPerUnit);
}

Engine::SpritePtr PortraitSprite::LoadImmediate(const Engine::AssetReference& address) {
    auto handle = Engine::Assets::LoadAsset<PortraitSprite>(address);
    auto sprite = MakeSprite(handle.Result());
    // Released only after MakeSprite has read the loaded file.
    handle.Release();
    return sprite;
}
