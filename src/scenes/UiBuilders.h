#pragma once
// Small helpers of the interface builders: interface objects under a parent,
// stretched rectangles, panel roots and the widgets' trigger-only animations.
#include <initializer_list>
#include <memory>

#include "core/ui/PanelId.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Jolvo::Scenes {

Engine::RectTransform& Rect(Engine::GameObject& go);
// An interface object named `name` under `parent`.
Engine::GameObject* CreateUI(const char* name, Engine::Transform& parent);
// Fills its parent.
void Stretch(Engine::GameObject& go);
// A stretched root with a plain Panel of the id.
Engine::GameObject* BuildPanelRoot(Engine::Scene& scene, const char* name, Modules::UI::PanelId id);
// An animation controller of one idle state that knows the given triggers.
std::shared_ptr<const Engine::AnimatorController> TriggerController(
    const char* name, std::initializer_list<const char*> triggers);

}  // namespace Jolvo::Scenes
