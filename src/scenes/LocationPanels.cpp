/*
 * Gives the game scene its way into the gym: a button on the start panel, and a template that
 * builds the gym's panel when it is asked for by name. AddGymButton wires the button's component
 * to its looks, hints and scene loader, and finds the start panel's upgrade rows and store badge
 * by name, so those must have been built before it is called.
 */
#include "scenes/LocationPanels.h"

#include "core/flow/LoadAsyncScene.h"
#include "core/flow/SceneName.h"
#include "core/ui/PanelId.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "gym/LocationController.h"
#include "gym/OpenLocationButton.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;

GameObject* BuildLocationPanel(Engine::Scene& scene) {
    auto* root = BuildPanelRoot(scene, "LocationPanel", Modules::UI::PanelId::Location);
    root->AddComponent<Jolvek::LocationController>();
    return root;
}

// Passes null through and reuses a group that is already on the object, so calling it twice for
// one object does not add a second group.
Engine::CanvasGroup* GroupOn(GameObject* go) {
    if (!go) return nullptr;
    auto* group = go->GetComponent<Engine::CanvasGroup>();
    return group ? group : &go->AddComponent<Engine::CanvasGroup>();
}

}  // namespace

void AddGymButton(GameObject& startPanel) {
    auto* go = Place(startPanel, "OpenLocationButton", {380.0f, 300.0f}, {220.0f, 300.0f});
    auto& image = go->AddComponent<Engine::Image>();
    auto& button = go->AddComponent<Engine::Button>();
    auto& gym = go->AddComponent<Jolvek::OpenLocationButton>();
    button.OnClick().AddListener(gym, [&gym] { gym.OpenLocation(); });
    gym._buttonLocation = &button;
    gym._imageButton = &image;
    gym._spriteMeta = {Engine::Sprite::Create("GymOpen", Engine::Rect(0, 0, 220, 300)),
                       Engine::Sprite::Create("GymLocked", Engine::Rect(0, 0, 220, 300))};
    gym._labelBtn = &Label(*go, "Label", {0.0f, -110.0f});
    gym._labelBtn->SetRaycastTarget(false);
    gym._buildLocalized = Engine::LocalizedString("Gym");
    gym._requirementLocalized = Engine::LocalizedString("Level {0}");
    gym._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
    // All four hints take the same place above the button and start hidden. They are images
    // without raycasts, so a shown hint does not block a tap.
    auto hint = [&](const char* name, bool raycast) {
        auto* child = Place(*go, name, {0.0f, 200.0f}, {220.0f, 100.0f});
        child->AddComponent<Engine::Image>().SetRaycastTarget(raycast);
        child->SetActive(false);
        return child;
    };
    gym._fxGlass = hint("Glass", false);
    gym._metaTutorOld = hint("MetaTutor", false);
    gym._metaTutorOptional = hint("MetaTutorOptional", false);
    gym._fingerImage = hint("Finger", false);
    // A row or parent that is not found is skipped without a message, so _upgradeSkills can end up
    // with none, one or two entries. Code that uses the list must not count on two.
    if (Engine::Transform* pumping = startPanel.GetTransform().Find("Pumping"))
        for (const char* name : {"UpgradeStartUnits", "UpgradeFinishWell"})
            if (Engine::Transform* row = pumping->Find(name))
                gym._upgradeSkills.emplace_back(GroupOn(&row->GetGameObject()));
    if (Engine::Transform* badge = startPanel.GetTransform().Find("StoreButton/Badge"))
        gym._shopBadge = GroupOn(&badge->GetGameObject());
    auto& loader = go->AddComponent<MyUtilites::LoadAsyncScene>();
    // The loader must not start by itself; it is handed to the button's component, which holds it
    // in _loadScene. The additive mode keeps the game scene loaded beneath the gym.
    loader._isAutoInit = false;
    loader._scene = int(SceneName::Location);
    loader._mode = Engine::LoadSceneMode::Additive;
    gym._loadScene = &loader;
}

void RegisterLocationPanelTemplates() {
    Engine::Templates::Register(LOCATION_PANEL_TEMPLATE, BuildLocationPanel);
}

}  // namespace Jolvo::Scenes
