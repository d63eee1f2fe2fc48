#pragma once
// The in-world hint over the character for the pickups ahead: "collect" with a
// sprite. Handle fills the label: a burger hint draws its inline sprite from
// the burger sprite asset (other kinds keep the label's sprite asset), and the
// text is the current translation of the collect term with the sprite markup
// put into its placeholder. The character's handler shows and hides the hint's
// object.
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/device/LocalizedString.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "runner/obstacles/ActiveObject.h"

class WorldCollectComponent : public Engine::Behaviour {
public:
    // Set in the template.
    void SetText(Engine::Text* text) { _text = text; }
    void SetCollectLocalized(Engine::LocalizedString term) { _collectLocalized = std::move(term); }
    void SetSpriteText(std::string markup) { _spriteText = std::move(markup); }
    void SetSprites(Engine::AssetReference burger, Engine::AssetReference dumbell,
                    Engine::AssetReference weigh) {
        _burgerSprite = std::move(burger);
        _dumbellSprite = std::move(dumbell);
        _weighSprite = std::move(weigh);
    }
    // The sprite asset the label draws its inline sprites from.
    const Engine::AssetReference& LabelSpriteAsset() const { return _labelSpriteAsset; }
    void SetLabelSpriteAsset(Engine::AssetReference sprites) { _labelSpriteAsset = std::move(sprites); }

    void Handle(ActiveObject collectable);

private:
    Engine::Ref<Engine::Text> _text;
    Engine::LocalizedString _collectLocalized;
    std::string _spriteText;
    Engine::AssetReference _burgerSprite;
    Engine::AssetReference _dumbellSprite;
    Engine::AssetReference _weighSprite;
    Engine::AssetReference _labelSpriteAsset;
};
