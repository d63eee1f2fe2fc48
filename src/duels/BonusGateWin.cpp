/*
 * Turns the angle of a swinging arrow into a multiplier and hands the resulting amounts to the
 * reward button. Swing writes the arrow's rotation and Pick reads it back every frame, so the
 * amounts follow the arrow without the two calling each other. A tap locks the gate and stops
 * Swing before Blink highlights the zone and clicks the button; the button's closed event starts
 * Swing again unless OnHide came first. Marker angles are copied on enabling, so the markers must
 * be in place by then.
 */
#include "duels/BonusGateWin.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"

namespace Jolvek {

// The tests run from the positive side down, and a[0] only counts towards the size. With {60, 30,
// 0, -30}, x = -15 gives multiplier index 3 and image 2, while x = -45 gives index 2 and image 3.
// Exactly -30 belongs to the last zone too; only a[1] and a[2] give none.
std::optional<BonusGateWin::Zone> BonusGateWin::ZoneAt(float x, const std::vector<float>& a) {
    if (a.size() < 3) return std::nullopt;  // a[1] and a[2] must exist
    const bool four = a.size() == 4;
    if (x > a[1]) return Zone{0, 0};
    if (a[2] < x && x < a[1]) return Zone{1, 1};
    if (four && a[3] < x && x < a[2]) return Zone{3, 2};
    if (x < a[2]) return Zone{2, four ? 3 : 2};
    return std::nullopt;  // exactly on a marker
}

float BonusGateWin::SignedAngle(const Engine::Transform& t) {
    float z = t.LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

void BonusGateWin::OnEnable() {
    _isAnimation = false;
    _isHide = false;
    _isLocked = false;
    angles.clear();
    // A missing marker still takes a slot, so later markers keep their index in ZoneAt.
    for (const auto& marker : angleMarkers) angles.push_back(marker ? SignedAngle(*marker) : 0.0f);
    for (const auto& zone : images)
        if (zone) zone->SetEnabled(true);
}

void BonusGateWin::OnDisable() {
    _isLocked = false;
    // Both are cleared together: OnRewarded subscribes only when the button differs from
    // _listenedButton, so a leftover value would keep it from subscribing again after re-enabling.
    _rewardedClosed.Unsubscribe();
    _listenedButton = nullptr;
}

void BonusGateWin::Update() {
    Pick();
}

void BonusGateWin::SetArrow(float angle) {
    if (_rootArrow) _rootArrow->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

void BonusGateWin::Pick() {
    if (!_rootArrow) return;
    std::optional<Zone> zone = ZoneAt(SignedAngle(*_rootArrow), angles);
    // A zone without a multiplier (more markers than multipliers) keeps the last one.
    if (zone && zone->bonus < int(_bonusX.size())) {
        const int m = _bonusX[zone->bonus];
        if (auto* button = _addRewardedHammersButton.Get()) {
            button->SetRewardedHammers(_countDiamond * m - _countDiamond);
            button->SetRewardedHammersForButton(_countDiamond * m);
        }
        _finnalyCoins = _countDiamond * m;
        _getX = m;
    }
    if (auto* button = _addRewardedButton.Get()) button->SetBonusGateX(_getX);
}

void BonusGateWin::OnShowMenu() {
    if (_menuSubGame) _menuSubGame->SetActive(true);
    StopSwing();  // one swing at a time
    _corArrow = StartCoroutine(Swing());
}

void BonusGateWin::StopSwing() {
    if (_corArrow) StopCoroutine(_corArrow);
    _corArrow = {};
}

Engine::Routine BonusGateWin::Swing() {
    const float bound = _boundsAngleArrow;
    while (true) {
        SetArrow(bound);
        float t = 0.0f;
        while (t < 1.0f) {
            if (_isLocked) co_return;
            // t runs from 0 at +bound to 1 at -bound: with a bound of 60, t = 0.25 gives 60 - 30 =
            // 30 degrees.
            SetArrow(bound + std::clamp(t, 0.0f, 1.0f) * (-2.0f * bound));
            t = std::clamp(t + Engine::Time::UnscaledDeltaTime() * _speed, 0.0f, 1.0f);
            co_await Engine::NextFrame();
        }
        while (t > 0.0f) {
            if (_isLocked) co_return;
            SetArrow(bound + std::clamp(t, 0.0f, 1.0f) * (-2.0f * bound));
            t = std::clamp(t - Engine::Time::UnscaledDeltaTime() * _speed, 0.0f, 1.0f);
            co_await Engine::NextFrame();
        }
        if (_isLocked) co_return;
    }
}

void BonusGateWin::OnClickStopArrow() {
    if (_isLocked) return;
    _isLocked = true;
    StopSwing();
    if (VibrationConfig* vibration = _vibrationConfig.Get()) vibration->Vibrate();
    StartCoroutine(Blink());
}

Engine::Routine BonusGateWin::Blink() {
    if (_rootArrow)
        if (std::optional<Zone> zone = ZoneAt(SignedAngle(*_rootArrow), angles))
            if (zone->image < int(images.size())) image = images[zone->image];
    if (!_keepImages)
        for (const auto& zone : images)
            if (zone && zone.Get() != image.Get()) zone->SetEnabled(false);
    tmp = nullptr;
    if (image && image->GetTransform().ChildCount() > 0)
        tmp = image->GetTransform().GetChild(0)->GetGameObject().GetComponent<Engine::Text>();
    // Despite its name the flag means the blink has already played; until the next enable, later
    // taps skip the waits and go straight to the reward.
    if (!_isAnimation) {
        auto show = [this](bool labelBlack) {
            if (tmp) tmp->SetColor(labelBlack ? Engine::Color::Black() : Engine::Color::White());
            if (image) image->SetColor(labelBlack ? Engine::Color::White() : Engine::Color::Black());
        };
        for (int i = 0; i < 5; ++i) {
            show(i % 2 == 0);
            co_await Engine::WaitForSecondsRealtime(BLINK_SECONDS);
        }
        show(false);
        _isAnimation = true;
    }
    // Unlocked before the click, because a closed event raised inside it starts Swing, which ends
    // at once if it finds the lock set.
    _isLocked = false;
    OnRewarded();
}

void BonusGateWin::OnRewarded() {
    AddRewardedHammersButton* button = _addRewardedHammersButton.Get();
    if (button) {
        if (_listenedButton.Get() != button) {  // listen once per button
            _rewardedClosed = button->OnRewardedClosed.Subscribe([this] { RewardedClosed(); });
            _listenedButton = button;
        }
        if (button->GetGameObject().ActiveInHierarchy()) button->OnClick();
    }
    _isLocked = false;
}

void BonusGateWin::RewardedClosed() {
    if (!_isHide) OnShowMenu();
}

void BonusGateWin::OnHide() {
    _isHide = true;
    if (_menuSubGame) _menuSubGame->SetActive(false);
    _isLocked = false;
}

}  // namespace Jolvek
