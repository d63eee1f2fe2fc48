#pragma once
// The power gate of the butt duels (a scene component): an arrow swings
// between +bound and -bound over coloured sectors, one InfoLineGate row per
// sector marker; the value under the arrow is shown every frame; a tap stops
// the arrow, blinks the picked sector and reports the blow through
// OnStopGate. The swing runs in real time and keeps its progress and
// direction between turns (enabling resets the direction only).
//
// In the arena (_fightMinigameJolvekPanel set) a sector's damage is a
// multiplier of the player's stock damage; in a boss duel it is a percent of
// the boss's health, raised by OtherDamage on easy boss levels.
#include <string>
#include <vector>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "duels/ArrowState.h"
#include "duels/InfoLineGate.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class FightJolvekPanel;

class FightGate : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::GameObject> _menuSubGame;
    Engine::Ref<Engine::Transform> _rootArrow;
    float _speed = 1.0f;
    float _boundsAngleArrow = 60.0f;
    Engine::Ref<Engine::Text> _textCurrent;
    Engine::Ref<Engine::Transform> _tapToChoiceText;
    bool _isMyltiplay = false;
    SettingsAssetRef<VibrationConfig> _vibrationSelection;
    bool _isNotificatin = true;
    bool _isEasyLevel = true;
    Engine::Ref<FightJolvekPanel> _fightMinigameJolvekPanel;
    bool _showOnStart = true;

    // The blow: damage, impact, punchStraight, praise, praise text.
    Engine::Event<float, int, int, int, std::string> OnStopGate;

    std::vector<Engine::Ref<Engine::Transform>> angleMarkers;
    std::vector<float> angles;
    std::vector<InfoLineGate> InfoLine;
    Engine::Ref<Engine::Image> image;

    void InitGate(float stockDamage) { _damageStaockplayer = stockDamage; }
    // Opens the gate for a new turn.
    void OnBonusGateMenu() { OnShowMenu(); }
    void OnShowMenu();
    void OnHide();
    // The gate's tap.
    void OnClickStopArrow();

    bool IsLocked() const { return _isLocked; }
    bool IsSwinging() const { return _corArrow.IsRunning(); }
    ::ArrowState GetArrowState() const { return _arrowState; }
    float TimeCor() const { return _timeCor; }
    // The arrow's local z rotation as a signed angle (above 180 counts as that - 360).
    float ArrowAngle() const;
    // The damage shown for the sector under the given angle (no change without one).
    bool ShownValue(float angle, int& value) const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    // The extra damage of an easy boss level for this row.
    float EasyDamage(const InfoLineGate& row) const;
    // The first marker that the angle lies above, or -1.
    int SectorUnder(float angle) const;
    void SetArrow(float t);
    void StopSwing();
    Engine::Routine Swing();
    Engine::Routine Pick();

    Engine::RoutineHandle _corArrow;
    bool _isLocked = false;
    bool _isAnimation = false;
    float _timeCor = 0.0f;
    ::ArrowState _arrowState = ::ArrowState::None;
    float _damage = 0.0f;
    int _impact = 0;
    int _punchStraight = 0;
    int _praise = 0;
    std::string _praiseText;
    float _smoothScale = 1.0f;
    std::string _damageText;
    float _damageStaockplayer = 0.0f;
};
