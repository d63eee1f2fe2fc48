/*
 * Holds the energy in a HealthSystem and counts game time from _timeEnergy, the start of the
 * current interval. Init builds the pool once, and the methods that change the amount call it
 * first, so they also work before Start. A change of the amount reaches the display through
 * OnHealthChanged, while Changed and Update restart the interval and save.
 */
#include "duels/EnergyCounter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "gym/GameHandleMeta.h"
#include "gym/LocationEvents.h"

using Modules::Saves::Serializer;

int EnergyCounter::CatchUp(int count, Engine::DateTime saved, Engine::DateTime now, float intervalSeconds,
                           int maxEnergy) {
    const int64_t max = std::max(0, maxEnergy);
    // Clamped before the addition, so a negative record counts as 0. With 20 units, 120 s away and
    // an interval of 50 s, 120 / 50 gives 2 and the result is 22; the remaining 20 s are dropped.
    int64_t energy = std::clamp<int64_t>(count, 0, max);
    const int64_t away = now.Ticks() - saved.Ticks();  // both within [0, 2^62)
    const int64_t interval =
        int64_t(std::llround(double(intervalSeconds) * Engine::DateTime::TICKS_PER_SECOND));
    if (away > 0 && interval > 0) energy = std::min(max, energy + away / interval);
    return int(energy);
}

void EnergyCounter::Init() {
    if (_healthSystem) return;
    EnergyInfo::Register();
    _durationTimeEnergy = DURATION_FALLBACK;
    _maxEnergy = MAX_ENERGY_FALLBACK;
    const GameHandleMeta* meta = GameHandleMeta::Instance();
    if (const Jolvek::MetaConfig* config = meta ? meta->_metaConfig.Get() : nullptr) {
        _durationTimeEnergy = float(config->EnergyPerSecond());
        _maxEnergy = float(config->MaxEnergy());
    } else {
        Engine::Log::Error("EnergyCounter: no gym settings; 100 energy at most, one unit per 50 s");
    }
    // Written as a negation so that a NaN is replaced too.
    if (!(_durationTimeEnergy >= 1.0f)) {
        Engine::Log::Errorf("EnergyCounter: EnergyPerSecond {} is below 1 s; 50 s used", _durationTimeEnergy);
        _durationTimeEnergy = DURATION_FALLBACK;
    }
    if (_maxEnergy < 0.0f) {
        Engine::Log::Errorf("EnergyCounter: MaxEnergy {} is negative; 100 used", _maxEnergy);
        _maxEnergy = MAX_ENERGY_FALLBACK;
    }

    _energyInfo = Serializer::Load<EnergyInfo>(DATA_SAVE);
    const int max = Engine::Mathf::TruncToInt(_maxEnergy);
    float start = float(std::clamp(_energyStart, 0, max));
    if (_energyInfo) {
        _energyInfo->CountEnergy = CatchUp(_energyInfo->CountEnergy, _energyInfo->DateTimeSave,
                                           Engine::Clock::Now(), _durationTimeEnergy, max);
        start = float(_energyInfo->CountEnergy);
    }
    _healthSystem = std::make_unique<HealthSystem>(_maxEnergy, 0.0f, start);
    _timeEnergy = Engine::Time::GameTime();
    _healthChanged = _healthSystem->OnHealthChanged.Subscribe(
        [this](HealthSystem&, const HealthSystem::OnHealthEventArgs& e) { UpdateEnergy(e.Health); });
    // The amount passed to the constructor was set before the subscription, so the first display
    // is asked for directly.
    UpdateEnergy(_healthSystem->GetHealth());
    // Stamps the record with the present time, so the time just credited is not counted again at
    // the next load.
    Save();
    _debugUpdate =
        LocationEvents::OnDebugUpdateEnergy.Subscribe([this](int amount) { UpdateEnergyDebug(amount); });
}

void EnergyCounter::Start() {
    Init();
}

void EnergyCounter::Update() {
    if (!_healthSystem) return;
    const float now = Engine::Time::GameTime();
    // A frame adds one unit at most, and the next interval starts at this frame: a unit given at
    // 50.1 s puts the next at 100.1 s or later.
    if (now - _timeEnergy < _durationTimeEnergy) return;
    _healthSystem->Heal(1.0f);  // a full pool stays full
    _timeEnergy = now;
    Save();
}

int EnergyCounter::GetEnergy() const {
    return _healthSystem ? Engine::Mathf::TruncToInt(_healthSystem->GetHealth()) : 0;
}

float EnergyCounter::CheckEnergyTime(int coastBattle) const {
    // The cost is widened before the subtraction, so no int can overflow it. Cost 7 with 5 units,
    // 20 s into a 50 s interval, gives 100 - 20 = 80.
    const double missing = double(int64_t(coastBattle) - GetEnergy());
    const double elapsed = double(Engine::Time::GameTime()) - double(_timeEnergy);
    return float(std::trunc(double(_durationTimeEnergy) * missing - elapsed));
}

void EnergyCounter::TakingAwayEnergy(int damage) {
    Init();
    if (damage > 0) _healthSystem->Damage(float(damage));
    Changed();
}

void EnergyCounter::UpEnergy(int upEnergy) {
    Init();
    if (upEnergy > 0) _healthSystem->Heal(float(upEnergy));
    Changed();
}

void EnergyCounter::UpdateEnergyDebug(int amount) {
    // INT32_MIN has no positive counterpart in an int, so INT32_MAX is taken instead.
    if (amount > 0)
        UpEnergy(amount);
    else
        TakingAwayEnergy(amount == INT32_MIN ? INT32_MAX : -amount);
}

void EnergyCounter::Changed() {
    _timeEnergy = Engine::Time::GameTime();
    Save();
}

void EnergyCounter::UpdateEnergy(float energy) {
    if (Engine::Text* text = _energyText.Get())
        text->SetText(
            fmt::format("{}/{}", Engine::Mathf::TruncToInt(energy), Engine::Mathf::TruncToInt(_maxEnergy)));
    // A maximum of 0 passes the checks in Init, hence the guard against dividing by it.
    if (Engine::Image* fill = _slicedFill.Get())
        fill->SetFillAmount(_maxEnergy > 0.0f ? energy / _maxEnergy : 0.0f);
}

void EnergyCounter::Save() {
    if (!_energyInfo) _energyInfo = std::make_shared<EnergyInfo>();
    _energyInfo->CountEnergy = GetEnergy();
    _energyInfo->DateTimeSave = Engine::Clock::Now();
    Serializer::Save(DATA_SAVE, *_energyInfo);
}
