#pragma once
// The gym's energy pool (one per gym scene): arena battles cost energy. A
// bounded count from 0 to MetaConfig.MaxEnergy that gains one unit per
// MetaConfig.EnergyPerSecond seconds of game time while the gym runs, catches
// up on the time away (local wall-clock time) when the gym opens, shows itself
// as "count/max" and a fill, and is saved as "DataSaveEnergy" after every change.
//
// The catch-up counts whole intervals in 64-bit integers and keeps the result
// within [0, max]; a saved time in the future (the clock turned back) counts as
// no time away. A record that cannot be read starts the pool at _energyStart.
// Settings out of range (an interval below one second, a negative maximum) are
// logged and the fallbacks (50 s, 100) used.
#include <memory>

#include "core/util/HealthSystem.h"
#include "duels/EnergyInfo.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class EnergyCounter : public Engine::Behaviour {
public:
    static constexpr const char* DATA_SAVE = "DataSaveEnergy";
    static constexpr float MAX_ENERGY_FALLBACK = 100.0f;
    static constexpr float DURATION_FALLBACK = 50.0f;

    // Set in the scene.
    int _energyStart = 10;
    Engine::Ref<Engine::Text> _energyText;
    Engine::Ref<Engine::Image> _slicedFill;

    // The current energy, truncated.
    int GetEnergy() const;
    // Seconds until the energy reaches coastBattle: interval x (cost - energy)
    // - (now - last tick), truncated toward zero; negative when it is covered.
    float CheckEnergyTime(int coastBattle) const;
    // Takes units (not below 0); restarts the interval and saves.
    void TakingAwayEnergy(int damage);
    // Adds units (not above the maximum); restarts the interval and saves.
    void UpEnergy(int upEnergy);
    // Adds a positive amount, takes the size of a zero or negative one.
    void UpdateEnergyDebug(int amount);

    float MaxEnergy() const { return _maxEnergy; }
    float DurationTimeEnergy() const { return _durationTimeEnergy; }

    // The energy after `saved` with `count` units, at `now`: whole intervals of
    // `intervalSeconds` are added; the result is kept within [0, maxEnergy]. A
    // saved time after now adds nothing.
    static int CatchUp(int count, Engine::DateTime saved, Engine::DateTime now, float intervalSeconds,
                       int maxEnergy);

    void Start() override;
    void Update() override;

private:
    void Init();
    void UpdateEnergy(float energy);
    void Save();
    void Changed();

    std::unique_ptr<HealthSystem> _healthSystem;
    std::shared_ptr<EnergyInfo> _energyInfo;
    float _timeEnergy = 0.0f;
    float _maxEnergy = MAX_ENERGY_FALLBACK;
    float _durationTimeEnergy = DURATION_FALLBACK;
    Engine::Subscription _healthChanged;
    Engine::Subscription _debugUpdate;
};
