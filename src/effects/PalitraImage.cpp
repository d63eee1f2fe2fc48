/*
 * Creates the named sprite on first use; an empty name gives null.
 */
#include "effects/PalitraImage.h"

namespace JolvoManager::Palitra {

Engine::SpritePtr PalitraImage::Sprite() const {
    if (!_made && !_sprite.empty()) _made = Engine::Sprite::Create(_sprite, Engine::Rect(0, 0, 100, 100));
    return _made;
}

}  // namespace JolvoManager::Palitra
