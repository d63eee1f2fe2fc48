#pragma once
// The gym button of the runner's start panel. Locked while Saves.LevelComplete
// is below the gym's opening level (Saves.GetMetaLevel()): the locked sprite
// and the requirement label with the level to reach. Otherwise it becomes
// interactable 0.5 s after it is shown, with the open sprite and label; before
// the first visit it shows the first-visit hint (reporting "step0_go_to_gym"),
// hides the tap-to-start hint, fades the shop badge and the upgrade buttons
// out and shows its finger 0.7 s later. A tap loads the gym scene over the
// game scene; a second tap does nothing until GameEvents.OnCloseMeta.
#include <string>
#include <vector>

#include "core/flow/LoadAsyncScene.h"
#include "core/settings/MetaConfig.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/core/Event.h"
#include "engine/device/LocalizedString.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Jolvek {

class OpenLocationButton : public Engine::Behaviour {
public:
    static constexpr const char* OPEN_LOCATION_TIMER = "OpenLocation";
    static constexpr const char* CLOSE_META_TIMER = "CloseMeta";
    static constexpr float INTERACTABLE_DELAY = 0.5f;
    static constexpr float FINGER_DELAY = 0.7f;

    // Set in the scene.
    Engine::Ref<MyUtilites::LoadAsyncScene> _loadScene;
    Engine::Ref<Engine::Text> _labelBtn;
    Engine::Ref<Engine::GameObject> _fxGlass;
    Engine::Ref<Engine::GameObject> _metaTutorOld;
    Engine::Ref<Engine::GameObject> _metaTutorOptional;
    Engine::Ref<Engine::GameObject> _tapToStart;
    Engine::Ref<Engine::CanvasGroup> _shopBadge;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _upgradeSkills;
    Engine::Ref<Engine::GameObject> _fingerImage;
    std::vector<Engine::SpritePtr> _spriteMeta;  // open, locked
    Engine::Ref<Engine::Image> _imageButton;
    SettingsAssetRef<MetaConfig> _metaConfig;
    Engine::LocalizedString _buildLocalized;
    Engine::LocalizedString _requirementLocalized;  // one placeholder: the level to reach
    Engine::Ref<Engine::Button> _buttonLocation;

    bool IsLocked() const { return _isLocked; }
    bool IsOpen() const { return _isOpen; }

    void OpenLocation();
    void UpdateUI();
    void CloseMeta() { _isOpen = false; }

    void Start() override;
    void OnEnable() override;

private:
    void SetSprite(size_t index);
    Engine::TimerOptions Timer(const char* name) const;

    bool _isLocked = true;
    bool _isOpen = false;
    Engine::Subscription _closeMeta;
};

}  // namespace Jolvek
