#pragma once
// Small helpers of the interface builders: interface objects under a parent,
// placed objects and labels, stretched rectangles, panel roots and trigger-only
// animation controllers.
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/ui/PanelId.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Jolvo::Scenes {

Engine::RectTransform& Rect(Engine::GameObject& go);
// An interface object named `name` under `parent`.
Engine::GameObject* CreateUI(const char* name, Engine::Transform& parent);
// An interface object under `parent` at an anchored position with a size.
Engine::GameObject* Place(Engine::GameObject& parent, const char* name, Engine::Vector2 position,
                          Engine::Vector2 size);
// A label (600 x 100) at a position; with a term, it follows the language.
Engine::Text& Label(Engine::GameObject& parent, const char* name, Engine::Vector2 position,
                    const char* term = nullptr);
// An animation controller with one idle state and the given triggers.
std::shared_ptr<const Engine::AnimatorController> TriggersController(
    const char* name, const std::vector<const char*>& triggers);
// Fills its parent.
void Stretch(Engine::GameObject& go);
// A stretched root with a plain Panel of the id.
Engine::GameObject* BuildPanelRoot(Engine::Scene& scene, const char* name, Modules::UI::PanelId id);

}  // namespace Jolvo::Scenes
