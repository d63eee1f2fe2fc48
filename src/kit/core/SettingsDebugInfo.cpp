/*
 * OnEnable fills _views and OnDisable empties it, so panels are built afresh at the next enable.
 */
#include "kit/core/SettingsDebugInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace OrvantSDK {

void SettingsDebugInfo::OnEnable() {
    // Without a spawn point the panels go under this object's own transform.
    Engine::Transform* parent = _spawnPoint ? _spawnPoint.Get() : &GetGameObject().GetTransform();
    for (const auto& address : _settingsViews) {
        Engine::GameObject* go = Engine::Instantiate(address, parent);
        auto* view = go ? go->GetComponent<AbstractDebugSettingsPanel>() : nullptr;
        if (!view) continue;
        view->Initialize();
        _views.emplace_back(view);
    }
}

void SettingsDebugInfo::OnDisable() {
    for (auto& view : _views)
        if (view) Engine::Object::Destroy(&view->GetGameObject());
    _views.clear();
}

}  // namespace OrvantSDK
