/*
 * Stores the runner's coin, cost, finish, prize and skin numbers as plain values. DeclareFields
 * lists every member for the loader, and readers then fetch them through getters that do no
 * arithmetic. Setters accept any value, so limits between related fields are up to whoever writes
 * the content or calls them.
 */
#pragma once
// Runner economy and pacing. Fields keep their fallbacks until content overrides them.
#include <string>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

struct GameSettings {
    // Defaults to 0 while the separate first value starts at 17.5, so the two are not
    // interchangeable when content is absent.
    float _giftProgressDelta = 0.0f;
    float _giftProgressDeltaFirst = 17.5f;
    int _maxLevelEasyBoss = 0;
    int _adsWatchLevel = 0;
    int _baseCoinFinish = 50;
    int _defaultBossCoin = 100;
    float _coeffBoss = 0.2f;
    // The four upgrade cost fields all default to 0, so a cost built from them is 0 until content
    // supplies numbers.
    int _startCostUpgrade = 0;
    // An int, unlike the float _coeffBoss: a fractional coefficient cannot be kept, and passing
    // 1.5 to the setter stores 1.
    int _coeffUpgradeCost = 0;
    int _startSecondCostUpgrade = 0;
    int _coeffSecondUpgradeCost = 0;
    // Kept as a fraction, 0.05, whereas the percent fields of MetaConfig have defaults such as 40
    // and 90. Neither struct converts between the two scales.
    float _pumpingPercentage = 0.05f;
    // Empty by default, so a reader must check the size before indexing.
    std::vector<Engine::Vector2> _coeffAssFinishLevel{};
    int _changePalitraEachLevels = 6;
    int _numberLevelRateUs = 4;
    int _defaultUnlockWell = 5;
    int _throughTheAmount = 3;
    // The two sector limits are independent fields. The defaults keep the visible number, 120,
    // below the finish number, 350, but no setter enforces that.
    int _maxSectorFinish = 350;
    int _maxSectorVisible = 120;
    float _stepFinishSector = 0.2f;
    int _sectorFinishUp = 26;
    // The only field here with no getter or setter. It is loaded like the others and reached
    // directly as a public member.
    float _stepFinishSectorUp = 0.4f;
    int _countViewWell = 5;
    int _numberLevelPrize = 8;
    int _throwLevelPrize = 6;
    int _levelOpenTrySkin = 2;
    int _noChangeSkinLevel = 3;
    int _throwlevelTry = 3;

    float GiftProgressDelta() const { return _giftProgressDelta; }
    void SetGiftProgressDelta(float v) { _giftProgressDelta = v; }
    float GiftProgressDeltaFirst() const { return _giftProgressDeltaFirst; }
    void SetGiftProgressDeltaFirst(float v) { _giftProgressDeltaFirst = v; }
    int MaxLevelEasyBoss() const { return _maxLevelEasyBoss; }
    void SetMaxLevelEasyBoss(int v) { _maxLevelEasyBoss = v; }
    int AdsWatchLevel() const { return _adsWatchLevel; }
    void SetAdsWatchLevel(int v) { _adsWatchLevel = v; }
    int BaseCoinFinish() const { return _baseCoinFinish; }
    void SetBaseCoinFinish(int v) { _baseCoinFinish = v; }
    int DefaultBossCoin() const { return _defaultBossCoin; }
    void SetDefaultBossCoin(int v) { _defaultBossCoin = v; }
    float CoeffBoss() const { return _coeffBoss; }
    void SetCoeffBoss(float v) { _coeffBoss = v; }
    int StartCostUpgrade() const { return _startCostUpgrade; }
    void SetStartCostUpgrade(int v) { _startCostUpgrade = v; }
    int CoeffUpgradeCost() const { return _coeffUpgradeCost; }
    void SetCoeffUpgradeCost(int v) { _coeffUpgradeCost = v; }
    int StartSecondCostUpgrade() const { return _startSecondCostUpgrade; }
    void SetStartSecondCostUpgrade(int v) { _startSecondCostUpgrade = v; }
    int CoeffSecondUpgradeCost() const { return _coeffSecondUpgradeCost; }
    void SetCoeffSecondUpgradeCost(int v) { _coeffSecondUpgradeCost = v; }
    float PumpingPercentage() const { return _pumpingPercentage; }
    void SetPumpingPercentage(float v) { _pumpingPercentage = v; }
    // Returns a reference to the stored list, which avoids a copy but is valid only as long as
    // this object lives.
    const std::vector<Engine::Vector2>& CoeffAssFinishLevel() const { return _coeffAssFinishLevel; }
    // Copies the given list over the old one. References from the getter see the new contents, but
    // references or iterators to the old elements may no longer be valid.
    void SetCoeffAssFinishLevel(const std::vector<Engine::Vector2>& v) { _coeffAssFinishLevel = v; }
    int ChangePalitraEachLevels() const { return _changePalitraEachLevels; }
    void SetChangePalitraEachLevels(int v) { _changePalitraEachLevels = v; }
    int NumberLevelRateUs() const { return _numberLevelRateUs; }
    void SetNumberLevelRateUs(int v) { _numberLevelRateUs = v; }
    int DefaultUnlockWell() const { return _defaultUnlockWell; }
    void SetDefaultUnlockWell(int v) { _defaultUnlockWell = v; }
    int ThroughTheAmount() const { return _throughTheAmount; }
    void SetThroughTheAmount(int v) { _throughTheAmount = v; }
    int MaxSectorFinish() const { return _maxSectorFinish; }
    void SetMaxSectorFinish(int v) { _maxSectorFinish = v; }
    int MaxSectorVisible() const { return _maxSectorVisible; }
    void SetMaxSectorVisible(int v) { _maxSectorVisible = v; }
    float StepFinishSector() const { return _stepFinishSector; }
    void SetStepFinishSector(float v) { _stepFinishSector = v; }
    int SectorFinishUp() const { return _sectorFinishUp; }
    void SetSectorFinishUp(int v) { _sectorFinishUp = v; }
    int CountViewWell() const { return _countViewWell; }
    void SetCountViewWell(int v) { _countViewWell = v; }
    int NumberLevelPrize() const { return _numberLevelPrize; }
    void SetNumberLevelPrize(int v) { _numberLevelPrize = v; }
    int ThrowLevelPrize() const { return _throwLevelPrize; }
    void SetThrowLevelPrize(int v) { _throwLevelPrize = v; }
    int LevelOpenTrySkin() const { return _levelOpenTrySkin; }
    void SetLevelOpenTrySkin(int v) { _levelOpenTrySkin = v; }
    int NoChangeSkinLevel() const { return _noChangeSkinLevel; }
    void SetNoChangeSkinLevel(int v) { _noChangeSkinLevel = v; }
    int ThrowlevelTry() const { return _throwlevelTry; }
    void SetThrowlevelTry(int v) { _throwlevelTry = v; }

    // Each new field needs a line here as well as its declaration; without it the field stays at
    // its fallback. The names are part of the content format, as the material example in
    // GuestConfig.h shows, so odd spellings such as _throwlevelTry must match the file.
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _giftProgressDelta);
        ENGINE_SETTINGS_FIELD(f, _giftProgressDeltaFirst);
        ENGINE_SETTINGS_FIELD(f, _maxLevelEasyBoss);
        ENGINE_SETTINGS_FIELD(f, _adsWatchLevel);
        ENGINE_SETTINGS_FIELD(f, _baseCoinFinish);
        ENGINE_SETTINGS_FIELD(f, _defaultBossCoin);
        ENGINE_SETTINGS_FIELD(f, _coeffBoss);
        ENGINE_SETTINGS_FIELD(f, _startCostUpgrade);
        ENGINE_SETTINGS_FIELD(f, _coeffUpgradeCost);
        ENGINE_SETTINGS_FIELD(f, _startSecondCostUpgrade);
        ENGINE_SETTINGS_FIELD(f, _coeffSecondUpgradeCost);
        ENGINE_SETTINGS_FIELD(f, _pumpingPercentage);
        ENGINE_SETTINGS_FIELD(f, _coeffAssFinishLevel);
        ENGINE_SETTINGS_FIELD(f, _changePalitraEachLevels);
        ENGINE_SETTINGS_FIELD(f, _numberLevelRateUs);
        ENGINE_SETTINGS_FIELD(f, _defaultUnlockWell);
        ENGINE_SETTINGS_FIELD(f, _throughTheAmount);
        ENGINE_SETTINGS_FIELD(f, _maxSectorFinish);
        ENGINE_SETTINGS_FIELD(f, _maxSectorVisible);
        ENGINE_SETTINGS_FIELD(f, _stepFinishSector);
        ENGINE_SETTINGS_FIELD(f, _sectorFinishUp);
        ENGINE_SETTINGS_FIELD(f, _stepFinishSectorUp);
        ENGINE_SETTINGS_FIELD(f, _countViewWell);
        ENGINE_SETTINGS_FIELD(f, _numberLevelPrize);
        ENGINE_SETTINGS_FIELD(f, _throwLevelPrize);
        ENGINE_SETTINGS_FIELD(f, _levelOpenTrySkin);
        ENGINE_SETTINGS_FIELD(f, _noChangeSkinLevel);
        ENGINE_SETTINGS_FIELD(f, _throwlevelTry);
    }
};
