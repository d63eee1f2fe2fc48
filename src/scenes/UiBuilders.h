#pragma once
// Small helpers of the interface builders: interface objects under a parent,
// stretched rectangles and panel roots.
#include "core/ui/PanelId.h"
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

}  // namespace Jolvo::Scenes
