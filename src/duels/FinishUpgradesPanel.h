#pragma once
// The finish-upgrade panel (PanelId FinishUpgrades): after some won levels
// the hub opens it, and it offers +2 levels of push force or of walls, free
// the first time ever and for a rewarded video afterwards. A choice plays the
// chosen button's "Push" and the other's "Stop", fades the panel out and goes
// back; the close button goes back at once. The panel is built afresh each
// time it opens.
#include <string>

#include "core/ui/IDestroyable.h"
#include "core/ui/Panel.h"
#include "engine/anim/Animator.h"
#include "engine/device/LocalizedString.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class FinishUpgradesPanel : public Modules::UI::Panel, public Modules::UI::IDestroyable {
public:
    static constexpr int SHOW_NEXT_UPGRADE_LEVELS_COUNT_FREQUENTLY = 2;
    static constexpr int NO_UPGRADE_LEVELS_REQUIRED_TO_RAISE_FREQUENCY = 5;
    static constexpr int FX_DELAY_AFTER_VIDEO = 600;
    static constexpr const char* PUSH_TRIGGER_NAME = "Push";
    static constexpr const char* STOP_TRIGGER_NAME = "Stop";
    static constexpr const char* DamageUpgradeVideoPlacement = "skill_damage_upgrade_finish";
    static constexpr const char* DistanceUpgradeVideoPlacement = "skill_distance_upgrade_finish";
    static constexpr float VIDEO_RETRY_SECONDS = 1.0f;
    static constexpr float FADE_DELAY_SECONDS = 1.8f;
    static constexpr float FADE_SECONDS = 0.3f;

    Engine::Ref<Engine::Button> _closeButton;
    Engine::LocalizedString _levelLocalized{"Level {0}"};
    Engine::Ref<Engine::CanvasGroup> _topCanvasGroup;
    float _delayCloseForFx = 1.0f;
    Engine::Ref<Engine::Text> _levelButtPushText;
    Engine::Ref<Engine::Button> _buttPushButton;
    Engine::Ref<Engine::GameObject> _buttPushAds;
    Engine::Ref<Engine::GameObject> _buttPushNoAds;
    Engine::Ref<Engine::Animator> _buttPushAnimator;
    Engine::Ref<Engine::Text> _levelWallBreakText;
    Engine::Ref<Engine::Button> _wallBreakButton;
    Engine::Ref<Engine::GameObject> _wallBreakAds;
    Engine::Ref<Engine::GameObject> _wallBreakNoAds;
    Engine::Ref<Engine::Animator> _wallBreakAnimator;

    FinishUpgradesPanel() { SetId(Modules::UI::PanelId::FinishUpgrades); }

    // The hub's test after a won finish (Saves.LevelComplete already raised):
    // whether the panel opens now.
    static bool CanShowUpgradeOnFinish();

    // The two choices and the close button.
    void OnPushForce();
    void OnWalls();
    void OnClose();
    int FxDelay() const { return _fxDelay; }

    void Destroy() override {}
    void Start() override;
    void OnEnable() override;

private:
    struct Choice {
        const char* paidName;
        const char* freeName;
        const char* placement;
        bool pushForce;
    };
    static const Choice PUSH_FORCE;
    static const Choice WALLS;
    void Choose(const Choice& choice);
    void Success(bool pushForce);
    Engine::Task<> CloseWithFx(Engine::Ref<Engine::Animator> selected, Engine::Ref<Engine::Animator> other);
    static void Report(const std::string& action);

    float _lastVideoAttempt = 0.0f;
    int _fxDelay = 0;
    bool _chosen = false;
    Engine::Task<> _closing;
};
