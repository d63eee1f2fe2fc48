/*
 * Chooses the label's sprite asset first, then sets the text if there is one; without a text
 * component the asset still changes.
 */
#include "runner/obstacles/WorldCollectComponent.h"

#include <vector>

#include "engine/device/StringFormat.h"

void WorldCollectComponent::Handle(ActiveObject collectable) {
    if (collectable == ActiveObject::LeftBurger || collectable == ActiveObject::RightBurger)
        _labelSpriteAsset = _burgerSprite;
    if (Engine::Text* text = _text.Get())
        text->SetText(Engine::StringFormat::Format(_collectLocalized.ToString(),
                                                   std::vector<std::string>{_spriteText}));
}
