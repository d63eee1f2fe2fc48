#include "scenes/UiBuilders.h"

#include "core/ui/Panel.h"

namespace Jolvo::Scenes {

using Engine::GameObject;
using Engine::RectTransform;

RectTransform& Rect(GameObject& go) {
    return dynamic_cast<RectTransform&>(go.GetTransform());
}

GameObject* CreateUI(const char* name, Engine::Transform& parent) {
    auto* go = GameObject::CreateWith<RectTransform>(name);
    go->GetTransform().SetParent(&parent, false);
    return go;
}

void Stretch(GameObject& go) {
    auto& rect = Rect(go);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
}

GameObject* BuildPanelRoot(Engine::Scene& scene, const char* name, Modules::UI::PanelId id) {
    auto* root = GameObject::CreateWith<RectTransform>(name, &scene);
    Stretch(*root);
    root->AddComponent<Modules::UI::Panel>().SetId(id);
    return root;
}

std::shared_ptr<const Engine::AnimatorController> TriggerController(
    const char* name, std::initializer_list<const char*> triggers) {
    auto c = std::make_shared<Engine::AnimatorController>(name);
    for (const char* trigger : triggers)
        c->AddParameter({trigger, Engine::AnimatorControllerParameterType::Trigger});
    Engine::AnimatorControllerLayer layer;
    layer.name = "Base";
    Engine::AnimatorState idle;
    idle.name = "Idle";
    layer.states.push_back(idle);
    c->AddLayer(layer);
    return c;
}

}  // namespace Jolvo::Scenes
