/*
 * Turns the moment of a tap into a blow. OnEnable reads the marker rotations into angles, whose
 * indices also pick the rows of InfoLine; Swing then moves the arrow while Update works out the
 * value under it for the label. A tap ends the swing, sets the lock and starts Pick, which takes
 * the row, blinks its image and raises the finish events and OnStopGate. Progress and direction
 * live in fields handed to the sweep by pointer, so they outlast a stopped swing.
 */
#include "duels/FightGate.h"

#include <cmath>

#include "core/flow/GameEvents.h"
#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "duels/DuelSweep.h"
#include "duels/FightJolvekPanel.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Wait.h"

using Modules::Saves::Saves;

namespace {

float SignedAngle(float degrees) {
    // Makes angles comparable across zero: 300 becomes -60, while 180 itself stays 180.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

constexpr float BLINK_STEP = 0.1f;
constexpr float NO_ROW_DAMAGE = 10.0f;

}  // namespace

float FightGate::ArrowAngle() const {
    return _rootArrow ? SignedAngle(_rootArrow->LocalEulerAngles().z) : 0.0f;
}

void FightGate::OnEnable() {
    _isLocked = false;
    _isAnimation = false;
    _arrowState = ::ArrowState::None;
    // A missing marker still adds an entry (0), which keeps the indices of angles in step with
    // InfoLine.
    angles.clear();
    for (const auto& marker : angleMarkers)
        angles.push_back(marker ? SignedAngle(marker->LocalEulerAngles().z) : 0.0f);
}

void FightGate::OnDisable() {
    _isLocked = false;
}

void FightGate::Start() {
    if (_showOnStart) OnShowMenu();
    _damageText = _isMyltiplay ? "x" : "";
}

void FightGate::OnShowMenu() {
    if (_menuSubGame) _menuSubGame->SetActive(true);
    // The earlier swing has to end first, or two routines would move the same arrow.
    StopSwing();
    _corArrow = StartCoroutine(Swing());
}

void FightGate::OnHide() {
    if (_menuSubGame) _menuSubGame->SetActive(false);
    _isLocked = false;
}

void FightGate::StopSwing() {
    StopCoroutine(_corArrow);
    _corArrow = {};
}

void FightGate::SetArrow(float t) {
    if (!_rootArrow) return;
    Engine::Vector3 euler = _rootArrow->LocalEulerAngles();
    // With a bound of 60, t = 0 gives 60, t = 0.5 gives 0 and t = 1 gives -60.
    euler.z = _boundsAngleArrow + Engine::Mathf::Clamp(t, 0.0f, 1.0f) * (-2.0f * _boundsAngleArrow);
    _rootArrow->SetLocalEulerAngles(euler);
}

Engine::Routine FightGate::Swing() {
    return DuelSweep::Run({&_timeCor, &_arrowState, _speed, [this](float t) { SetArrow(t); },
                           [this] {
                               if (!_rootArrow) return;
                               Engine::Vector3 euler = _rootArrow->LocalEulerAngles();
                               euler.z = _boundsAngleArrow;
                               _rootArrow->SetLocalEulerAngles(euler);
                           },
                           [this] { return _isLocked; }});
}

int FightGate::SectorUnder(float angle) const {
    // The markers must run from the highest angle to the lowest, since the first match wins. With
    // 30, 0 and -30, an angle of 10 gives index 1, and exactly -30 gives -1.
    for (size_t i = 0; i < angles.size(); ++i)
        if (angle > angles[i]) return int(i);
    return -1;
}

float FightGate::EasyDamage(const InfoLineGate& row) const {
    if (!_isEasyLevel) return 0.0f;
    const JolvoManager::GameSettingsManager* manager = JolvoManager::GameSettingsManager::Instance();
    const GameSettings* settings = manager ? manager->GameSettings() : nullptr;
    if (!settings) return 0.0f;
    // With a limit of 5, a saved value of 4 still gets the bonus (4 + 1 <= 5) and a value of 5
    // does not.
    return Saves::LevelComplete().Value() + 1 <= settings->MaxLevelEasyBoss() ? row.OtherDamage : 0.0f;
}

bool FightGate::ShownValue(float angle, int& value) const {
    int i = SectorUnder(angle);
    if (i < 0 || size_t(i) >= InfoLine.size()) return false;
    const InfoLineGate& row = InfoLine[size_t(i)];
    if (_fightMinigameJolvekPanel) {
        // The stock damage from InitGate is included here for display only; Pick reports the bare
        // multiplier and the arena duel applies the stock damage itself.
        value = int(_damageStaockplayer * row.OtherDamage * row.Damage);
    } else if (const FightJolvekPanel* panel = FightJolvekPanel::Instance()) {
        // A percentage of the enemy bar's full value: 250 health, Damage 20 and no easy bonus show
        // 50.
        value = int(float(int(panel->MaxHpEnemy())) * (EasyDamage(row) + row.Damage) / 100.0f);
    } else {
        value = int(row.Damage);
    }
    return true;
}

void FightGate::Update() {
    float x = ArrowAngle();
    int value = 0;
    if (_textCurrent && ShownValue(x, value)) _textCurrent->SetText(_damageText + std::to_string(value));
    if (_tapToChoiceText) {
        // The hint grows as the arrow nears the centre: the target is 1.2 at 0 degrees, 1.0 at 40
        // and 0.9 at 60. Unscaled time keeps the easing independent of the game's time scale.
        float target = 1.0f + 0.2f * (40.0f - std::fabs(x)) / 40.0f;
        _smoothScale += Engine::Mathf::Clamp(Engine::Time::UnscaledDeltaTime() * 20.0f, 0.0f, 1.0f) *
                        (target - _smoothScale);
        float s = _smoothScale;
        _tapToChoiceText->SetLocalScale({1.2f * s, 1.1f * s, s});
    }
}

void FightGate::OnClickStopArrow() {
    StopSwing();
    if (_isLocked) return;
    // Set before Pick starts, so further taps during the blink return early and cannot report a
    // second blow.
    _isLocked = true;
    if (VibrationConfig* config = _vibrationSelection.Get()) config->Vibrate();
    StartCoroutine(Pick());
}

Engine::Routine FightGate::Pick() {
    int i = SectorUnder(ArrowAngle());
    if (i >= 0) {
        if (size_t(i) < InfoLine.size()) {
            const InfoLineGate& row = InfoLine[size_t(i)];
            image = row.Image;
            _damage = _fightMinigameJolvekPanel ? row.Damage * row.OtherDamage : row.Damage + EasyDamage(row);
            _impact = int(row.Impact);
            _praise = int(row.Praise);
            _punchStraight = int(row.PunchStraight);
            _praiseText = row.Text.ToString();
        } else {
            _damage = NO_ROW_DAMAGE;
            _impact = 0;
            _punchStraight = 0;
            _praise = 0;
        }
    }
    if (_isNotificatin) GameEvents::OnFinishBonusAssTap.Invoke(_impact, _praise);
    // Six steps of 0.1 s: white on 0, 2 and 4, black on 1, 3 and 5, so the image ends black about
    // 0.6 s after the tap.
    for (int step = 0; step < 6; ++step) {
        co_await Engine::WaitForSecondsRealtime(BLINK_STEP);
        if (image)
            image->SetColor(step % 2 == 0 && step < 5 ? Engine::Color::White() : Engine::Color::Black());
    }
    StopSwing();
    // Unlocked before the events, so their listeners already see IsLocked() as false; the menu is
    // hidden only after they return.
    _isLocked = false;
    _isAnimation = false;
    GameEvents::OnFinishBonusTap.Invoke();
    OnStopGate.Invoke(_damage, _impact, _punchStraight, _praise, _praiseText);
    OnHide();
}
