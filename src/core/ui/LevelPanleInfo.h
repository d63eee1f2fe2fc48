#pragma once
// One badge of the start panel's level strip (on each badge template).
#include "core/ui/LevelPanelType.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class LevelPanleInfo : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> ImageLevel;
    Engine::SpritePtr OffSprite;          // a level not yet reached
    Engine::SpritePtr OnSprite;           // a level reached
    Engine::Ref<Engine::Text> TextLevel;  // may be absent
    Engine::Ref<Engine::Animator> Animator;
    Engine::Ref<Engine::Image> LeftLine;
    Engine::Ref<Engine::Image> RightLine;
    ::LevelPanelType LevelPanelType = ::LevelPanelType::None;
};
