/*
 * Provides the small steps from which the screens' builders assemble their panels. Objects are
 * created with a RectTransform from the start, because the placing functions all go through Rect,
 * which depends on it.
 */
#include "scenes/UiBuilders.h"

#include "core/ui/LocalizedText.h"
#include "core/ui/Panel.h"

namespace Jolvo::Scenes {

using Engine::GameObject;
using Engine::RectTransform;

// The cast throws std::bad_cast for an object that has a plain Transform, so pass only objects
// created with a RectTransform.
RectTransform& Rect(GameObject& go) {
    return dynamic_cast<RectTransform&>(go.GetTransform());
}

GameObject* CreateUI(const char* name, Engine::Transform& parent) {
    auto* go = GameObject::CreateWith<RectTransform>(name);
    // With false the object keeps its local values under the new parent instead of being adjusted
    // to hold its world position.
    go->GetTransform().SetParent(&parent, false);
    return go;
}

GameObject* Place(GameObject& parent, const char* name, Engine::Vector2 position, Engine::Vector2 size) {
    auto* go = CreateUI(name, parent.GetTransform());
    Rect(*go).SetAnchoredPosition(position);
    Rect(*go).SetSizeDelta(size);
    return go;
}

// The box is always 600 by 100, even on a narrower button. A null term leaves the text empty and
// untranslated, for the caller to fill.
Engine::Text& Label(GameObject& parent, const char* name, Engine::Vector2 position, const char* term) {
    auto* go = Place(parent, name, position, {600.0f, 100.0f});
    auto& text = go->AddComponent<Engine::Text>();
    text.SetRaycastTarget(false);
    if (term) {
        auto& localized = go->AddComponent<LocalizedText>();
        localized._term = Engine::LocalizedString(term);
        localized._text = &text;
    }
    return text;
}

// The controller accepts the listed triggers but has a single state and no transitions, so firing
// one changes no animation.
std::shared_ptr<const Engine::AnimatorController> TriggersController(
    const char* name, const std::vector<const char*>& triggers) {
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

// The anchors take the parent's corners and zero offsets remove the margins, so the object follows
// the parent's size. The offsets are set last because they are measured from the anchors.
void Stretch(GameObject& go) {
    auto& rect = Rect(go);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
}

// The root is created without a parent, so the stretch takes effect against whatever it is later
// placed under.
GameObject* BuildPanelRoot(Engine::Scene& scene, const char* name, Modules::UI::PanelId id) {
    auto* root = GameObject::CreateWith<RectTransform>(name, &scene);
    Stretch(*root);
    root->AddComponent<Modules::UI::Panel>().SetId(id);
    return root;
}

}  // namespace Jolvo::Scenes
