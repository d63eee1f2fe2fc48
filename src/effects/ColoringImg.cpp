/*
 * Passes this applier to the palette manager and puts the sprite it gets back on the image;
 * without a manager, image or sprite nothing changes.
 */
#include "effects/ColoringImg.h"

#include "effects/PalitraManager.h"

namespace JolvoManager::Palitra {

void ColoringImg::ApplayMaterial() {
    PalitraManager* manager = PalitraManager::Instance();
    Engine::Image* image = _img.Get();
    if (!manager || !image) return;
    if (Engine::SpritePtr sprite = manager->AddColoring(*this)) image->SetSprite(std::move(sprite));
}

}  // namespace JolvoManager::Palitra
