/*
 * Keeps the gym's tuning numbers and turns a saved upgrade level into the fighter's damage or
 * health. DeclareFields passes every member to the loader, whose values replace the defaults
 * written beside the members. The plain getters hand back what is stored; GetCurrentDamage and
 * GetCurrentHealth instead take a base, a step and a maximum from here and a level from Saves, and
 * combine them in CurrentValue. The record must be loaded before either is asked: with the
 * defaults below, both give 0.
 */
#pragma once
// The gym's tuning: guests, water machines, upgrades, the gym fighter's damage
// and health, the arena enemy, energy (content: Settings/MetaConfig).
//
// `_bottleMachineStart` is also the water machine's live bottle count: the gym
// writes it at run time. It lives in the loaded record, which every holder of
// the address shares (SettingsAssetRef keeps its load for the run), so the game
// scene's managers, the gym and its buttons all see one count, and a later gym
// visit of the same run starts from it. Nothing writes it to the file or to a
// save: the next launch starts from the shipped value.
#include "engine/assets/SettingsFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"

namespace Jolvek {

// The setters store what they are given and check no sign, range or order between fields. On the
// loaded record, which is shared, a changed value is seen by every other holder as well, so change
// a copy if the new value is meant for one user only.
struct MetaConfig {
    int _numberGuestStart = 0;
    // A curve rather than a single number, so a reader has to evaluate it at some input. It starts
    // as a default-constructed curve, and content gives it its shape.
    Engine::AnimationCurve _perSecondCheckNewGuest{};
    float _perSecondBreakGuest = 30.0f;
    float _perSecondDontGOkNewGuest = 25.0f;
    // The plain value and the Min and Max fields after it are loaded separately. Nothing in this
    // struct clamps one by the others: the default 3 is kept as it is although the default Max is
    // 1.
    float _waitingTakeAwayBottle = 3.0f;
    float _waitingTakeAwayBottleMin = 0.1f;
    float _waitingTakeAwayBottleMax = 1.0f;
    // Stored as 40, not 0.4. No getter rescales the percent fields, so a reader that needs a
    // fraction must divide by 100 itself.
    float _percentSmileGuest = 40.0f;
    float _waterMachinePercentFullAuPair = 90.0f;
    // Two numbers held as one vector, 3 and 8 by default, and loaded, read and set as a pair.
    Engine::Vector2 _timeLoadEndGuest = {3.0f, 8.0f};
    float _percentWorkStay = 60.0f;
    float _perSecondAfterTakeBottle = 3.0f;
    float _perSecondQueueAfterReocateBottle = 2.2f;
    float _perSecondQueueRelocateBottle = 0.5f;
    float _perSecondQueueRelocate = 0.7f;
    float _moneyCompleted = 15.0f;
    // Unlike _timeLoadEndGuest, this range is two separate fields. When changing both, set them
    // together, as nothing here notices a minimum above the maximum.
    float _timeMinBusy = 50.0f;
    float _timeMaxBusy = 300.0f;
    // An upper number for the bottle count that this struct does not apply: SetBottleMachineStart
    // would store 25 while this is 20. Code that adds bottles has to compare the two.
    float _bottleMachineMax = 20.0f;
    // A float although it counts bottles. Whole numbers are exact in a float up to 16,777,216, so
    // adding or taking one bottle at a time does not drift.
    float _bottleMachineStart = 2.0f;
    float _bottleMachineDefault = 3.0f;
    // First of six groups with the same layout: a starting value, its maximum, its step, then two
    // numbers for buying. The groups are income, training speed, cooler capacity, bottle size,
    // damage and health. Only damage and health are combined by methods of this struct; for the
    // others the reader applies the step and the maximum.
    float _incomePercent = 0.0f;
    float _incomePercentMax = 0.0f;
    float _coefIncomePercent = 0.0f;
    float _incomeStartBuy = 0.0f;
    float _coefIncomeBuy = 0.0f;
    float _speedTrainingPercent = 0.0f;
    float _speedTrainingPercentMax = 0.0f;
    float _coefSpeedTrainingPercent = 0.0f;
    float _speedStartBuy = 0.0f;
    float _coefSpeedBuy = 0.0f;
    // The count, its maximum and its step are ints here and in the bottle size group, so a step of
    // 2.5 given to the setter is stored as 2. The last buying coefficient of each group is a float
    // and keeps its fraction.
    int _coolerCapacityCount = 0;
    int _coolerCapacityCountMax = 0;
    int _coefCoolerCapacityCount = 0;
    int _coolerCapacityStartBuy = 0;
    float _coefCoolerBuy = 0.0f;
    int _bottleSizeCount = 0;
    int _bottleSizeCountMax = 0;
    int _coefbottleSizeCount = 0;
    int _bottleSizeStartBuy = 0;
    float _coefbottleSizeCountBuy = 0.0f;
    // The result at upgrade level 1, before rounding down. With a base of 10, a step of 2.5 and a
    // maximum of 20, level 4 gives 10 + 2.5 x 3 = 17.5, returned as 17; level 6 reaches 22.5 and
    // is capped at 20.
    float _damage = 0.0f;
    // Caps the value before it is rounded down, so a maximum of 20.7 yields at most 20. If content
    // gives a base and a step but leaves this at 0, the damage cannot rise above 0.
    float _damageMax = 0.0f;
    // A step below 1 can make an upgrade show no gain. From a base of 10 with a step of 0.4,
    // levels 2 and 3 give 10.4 and 10.8, both returned as 10, and level 4 gives 11.2, returned as
    // 11.
    float _coefDamage = 0.0f;
    float _damageStartBuy = 0.0f;
    float _coefDamageBuy = 0.0f;
    // Goes through the same formula as damage, with its own maximum, step and saved level, so the
    // two can be tuned without affecting each other.
    float _health = 0.0f;
    float _healthMax = 0.0f;
    float _coefHealth = 0.0f;
    float _healthStartBuy = 0.0f;
    float _coefHealthBuy = 0.0f;
    // The enemy has a health, a damage and an Up number for each, but no maximum. No method here
    // combines them, and CurrentValue would need a maximum from its caller.
    float _healthEnemyBattle = 0.0f;
    float _damageEnemyBattle = 0.0f;
    float _upDamageEnemyBattle = 0.0f;
    float _upHealthEnemyBattle = 0.0f;
    // The three percentages are independent fields that all default to 0. Nothing here makes them
    // add up to 100, so check the sum when editing one.
    float _percentEasy = 0.0f;
    float _percentMedium = 0.0f;
    float _percentHard = 0.0f;
    // Separate from _waitingTakeAwayBottle, which defaults to 3: changing that one does not change
    // this one. Its default is 0.
    float _auPairWaitingTakeAwayBottle = 0.0f;
    int _auPairBottleSizeCount = 0;
    int _timeBuy = 0;
    int _howMuchBuyDiamond = 100;
    int _howMuchBuyDiamondUp = 10;
    int _maxPackMoney = 3;
    // The energy numbers are whole ints, and this struct neither spends nor refills energy; it
    // only supplies the figures.
    int _maxEnergy = 100;
    int _energyPlay = 4;
    int _energyPerSecond = 50;
    int _diamondStart = 30;
    bool _metaRotation = false;
    bool _metaMoney = false;

    int NumberGuestStart() const { return _numberGuestStart; }
    void SetNumberGuestStart(int v) { _numberGuestStart = v; }
    // Returns a reference to the stored curve, so a caller that keeps it sees later changes made
    // by the setter and must not outlive the record.
    const Engine::AnimationCurve& PerSecondCheckNewGuest() const { return _perSecondCheckNewGuest; }
    void SetPerSecondCheckNewGuest(const Engine::AnimationCurve& v) { _perSecondCheckNewGuest = v; }
    float PerSecondBreakGuest() const { return _perSecondBreakGuest; }
    void SetPerSecondBreakGuest(float v) { _perSecondBreakGuest = v; }
    float PerSecondDontGOkNewGuest() const { return _perSecondDontGOkNewGuest; }
    void SetPerSecondDontGOkNewGuest(float v) { _perSecondDontGOkNewGuest = v; }
    float WaitingTakeAwayBottle() const { return _waitingTakeAwayBottle; }
    void SetWaitingTakeAwayBottle(float v) { _waitingTakeAwayBottle = v; }
    float WaitingTakeAwayBottleMin() const { return _waitingTakeAwayBottleMin; }
    void SetWaitingTakeAwayBottleMin(float v) { _waitingTakeAwayBottleMin = v; }
    float WaitingTakeAwayBottleMax() const { return _waitingTakeAwayBottleMax; }
    void SetWaitingTakeAwayBottleMax(float v) { _waitingTakeAwayBottleMax = v; }
    float PercentSmileGuest() const { return _percentSmileGuest; }
    void SetPercentSmileGuest(float v) { _percentSmileGuest = v; }
    float WaterMachinePercentFullAuPair() const { return _waterMachinePercentFullAuPair; }
    void SetWaterMachinePercentFullAuPair(float v) { _waterMachinePercentFullAuPair = v; }
    // Returns a copy; writing to its components does not reach the record.
    Engine::Vector2 TimeLoadEndGuest() const { return _timeLoadEndGuest; }
    void SetTimeLoadEndGuest(Engine::Vector2 v) { _timeLoadEndGuest = v; }
    float PercentWorkStay() const { return _percentWorkStay; }
    void SetPercentWorkStay(float v) { _percentWorkStay = v; }
    float PerSecondAfterTakeBottle() const { return _perSecondAfterTakeBottle; }
    void SetPerSecondAfterTakeBottle(float v) { _perSecondAfterTakeBottle = v; }
    float PerSecondQueueAfterReocateBottle() const { return _perSecondQueueAfterReocateBottle; }
    void SetPerSecondQueueAfterReocateBottle(float v) { _perSecondQueueAfterReocateBottle = v; }
    float PerSecondQueueRelocateBottle() const { return _perSecondQueueRelocateBottle; }
    void SetPerSecondQueueRelocateBottle(float v) { _perSecondQueueRelocateBottle = v; }
    float PerSecondQueueRelocate() const { return _perSecondQueueRelocate; }
    void SetPerSecondQueueRelocate(float v) { _perSecondQueueRelocate = v; }
    float MoneyCompleted() const { return _moneyCompleted; }
    void SetMoneyCompleted(float v) { _moneyCompleted = v; }
    float TimeMinBusy() const { return _timeMinBusy; }
    void SetTimeMinBusy(float v) { _timeMinBusy = v; }
    float TimeMaxBusy() const { return _timeMaxBusy; }
    void SetTimeMaxBusy(float v) { _timeMaxBusy = v; }
    float BottleMachineMax() const { return _bottleMachineMax; }
    void SetBottleMachineMax(float v) { _bottleMachineMax = v; }
    // Gives the live count, not necessarily the number from the content. Code that wants a fixed
    // figure should not take it from here once the gym has run.
    float BottleMachineStart() const { return _bottleMachineStart; }
    void SetBottleMachineStart(float v) { _bottleMachineStart = v; }
    float BottleMachineDefault() const { return _bottleMachineDefault; }
    void SetBottleMachineDefault(float v) { _bottleMachineDefault = v; }
    float IncomePercent() const { return _incomePercent; }
    void SetIncomePercent(float v) { _incomePercent = v; }
    float IncomePercentMax() const { return _incomePercentMax; }
    void SetIncomePercentMax(float v) { _incomePercentMax = v; }
    float CoefIncomePercent() const { return _coefIncomePercent; }
    void SetCoefIncomePercent(float v) { _coefIncomePercent = v; }
    float IncomeStartBuy() const { return _incomeStartBuy; }
    void SetIncomeStartBuy(float v) { _incomeStartBuy = v; }
    float CoefIncomeBuy() const { return _coefIncomeBuy; }
    void SetCoefIncomeBuy(float v) { _coefIncomeBuy = v; }
    float SpeedTrainingPercent() const { return _speedTrainingPercent; }
    void SetSpeedTrainingPercent(float v) { _speedTrainingPercent = v; }
    float SpeedTrainingPercentMax() const { return _speedTrainingPercentMax; }
    void SetSpeedTrainingPercentMax(float v) { _speedTrainingPercentMax = v; }
    float CoefSpeedTrainingPercent() const { return _coefSpeedTrainingPercent; }
    void SetCoefSpeedTrainingPercent(float v) { _coefSpeedTrainingPercent = v; }
    float SpeedStartBuy() const { return _speedStartBuy; }
    void SetSpeedStartBuy(float v) { _speedStartBuy = v; }
    float CoefSpeedBuy() const { return _coefSpeedBuy; }
    void SetCoefSpeedBuy(float v) { _coefSpeedBuy = v; }
    int CoolerCapacityCount() const { return _coolerCapacityCount; }
    void SetCoolerCapacityCount(int v) { _coolerCapacityCount = v; }
    int CoolerCapacityCountMax() const { return _coolerCapacityCountMax; }
    void SetCoolerCapacityCountMax(int v) { _coolerCapacityCountMax = v; }
    int CoefCoolerCapacityCount() const { return _coefCoolerCapacityCount; }
    void SetCoefCoolerCapacityCount(int v) { _coefCoolerCapacityCount = v; }
    int CoolerCapacityStartBuy() const { return _coolerCapacityStartBuy; }
    void SetCoolerCapacityStartBuy(int v) { _coolerCapacityStartBuy = v; }
    float CoefCoolerBuy() const { return _coefCoolerBuy; }
    void SetCoefCoolerBuy(float v) { _coefCoolerBuy = v; }
    int BottleSizeCount() const { return _bottleSizeCount; }
    void SetBottleSizeCount(int v) { _bottleSizeCount = v; }
    int BottleSizeCountMax() const { return _bottleSizeCountMax; }
    void SetBottleSizeCountMax(int v) { _bottleSizeCountMax = v; }
    int CoefbottleSizeCount() const { return _coefbottleSizeCount; }
    void SetCoefbottleSizeCount(int v) { _coefbottleSizeCount = v; }
    int BottleSizeStartBuy() const { return _bottleSizeStartBuy; }
    void SetBottleSizeStartBuy(int v) { _bottleSizeStartBuy = v; }
    float CoefbottleSizeCountBuy() const { return _coefbottleSizeCountBuy; }
    void SetCoefbottleSizeCountBuy(float v) { _coefbottleSizeCountBuy = v; }
    // The level 1 base, not the fighter's present damage; GetCurrentDamage gives that. Even at
    // level 1 the two can differ, as a base of 10.9 is returned unrounded here and as 10 there.
    float Damage() const { return _damage; }
    void SetDamage(float v) { _damage = v; }
    float DamageMax() const { return _damageMax; }
    void SetDamageMax(float v) { _damageMax = v; }
    float CoefDamage() const { return _coefDamage; }
    void SetCoefDamage(float v) { _coefDamage = v; }
    float DamageStartBuy() const { return _damageStartBuy; }
    void SetDamageStartBuy(float v) { _damageStartBuy = v; }
    float CoefDamageBuy() const { return _coefDamageBuy; }
    void SetCoefDamageBuy(float v) { _coefDamageBuy = v; }
    float Health() const { return _health; }
    // Moves the whole health progression: adding 10 to the base adds 10 at every level that stays
    // below the maximum.
    void SetHealth(float v) { _health = v; }
    float HealthMax() const { return _healthMax; }
    void SetHealthMax(float v) { _healthMax = v; }
    float CoefHealth() const { return _coefHealth; }
    void SetCoefHealth(float v) { _coefHealth = v; }
    float HealthStartBuy() const { return _healthStartBuy; }
    void SetHealthStartBuy(float v) { _healthStartBuy = v; }
    float CoefHealthBuy() const { return _coefHealthBuy; }
    void SetCoefHealthBuy(float v) { _coefHealthBuy = v; }
    float HealthEnemyBattle() const { return _healthEnemyBattle; }
    void SetHealthEnemyBattle(float v) { _healthEnemyBattle = v; }
    float DamageEnemyBattle() const { return _damageEnemyBattle; }
    void SetDamageEnemyBattle(float v) { _damageEnemyBattle = v; }
    float UpDamageEnemyBattle() const { return _upDamageEnemyBattle; }
    void SetUpDamageEnemyBattle(float v) { _upDamageEnemyBattle = v; }
    float UpHealthEnemyBattle() const { return _upHealthEnemyBattle; }
    void SetUpHealthEnemyBattle(float v) { _upHealthEnemyBattle = v; }
    float PercentEasy() const { return _percentEasy; }
    void SetPercentEasy(float v) { _percentEasy = v; }
    float PercentMedium() const { return _percentMedium; }
    void SetPercentMedium(float v) { _percentMedium = v; }
    float PercentHard() const { return _percentHard; }
    void SetPercentHard(float v) { _percentHard = v; }
    float AuPairWaitingTakeAwayBottle() const { return _auPairWaitingTakeAwayBottle; }
    void SetAuPairWaitingTakeAwayBottle(float v) { _auPairWaitingTakeAwayBottle = v; }
    int AuPairBottleSizeCount() const { return _auPairBottleSizeCount; }
    void SetAuPairBottleSizeCount(int v) { _auPairBottleSizeCount = v; }
    int TimeBuy() const { return _timeBuy; }
    void SetTimeBuy(int v) { _timeBuy = v; }
    int HowMuchBuyDiamond() const { return _howMuchBuyDiamond; }
    void SetHowMuchBuyDiamond(int v) { _howMuchBuyDiamond = v; }
    int HowMuchBuyDiamondUp() const { return _howMuchBuyDiamondUp; }
    void SetHowMuchBuyDiamondUp(int v) { _howMuchBuyDiamondUp = v; }
    int MaxPackMoney() const { return _maxPackMoney; }
    void SetMaxPackMoney(int v) { _maxPackMoney = v; }
    int MaxEnergy() const { return _maxEnergy; }
    void SetMaxEnergy(int v) { _maxEnergy = v; }
    int EnergyPlay() const { return _energyPlay; }
    void SetEnergyPlay(int v) { _energyPlay = v; }
    int EnergyPerSecond() const { return _energyPerSecond; }
    void SetEnergyPerSecond(int v) { _energyPerSecond = v; }
    int DiamondStart() const { return _diamondStart; }
    void SetDiamondStart(int v) { _diamondStart = v; }
    bool MetaRotation() const { return _metaRotation; }
    void SetMetaRotation(bool v) { _metaRotation = v; }
    bool MetaMoney() const { return _metaMoney; }
    void SetMetaMoney(bool v) { _metaMoney = v; }

    // The gym fighter's damage and health at the saved upgrade levels (level 1 is
    // the base value): the base plus the step per level above 1, capped at the
    // maximum, rounded down (saturating at the int range; a value that is not a number gives 0).
    int GetCurrentDamage() const;
    // Reads the saved level on every call and caches nothing, so an upgrade counts from the next
    // call on. There is no lower limit: with a base of 100 and a step of 12.5, a saved level of 0
    // gives 87.5, returned as 87.
    int GetCurrentHealth() const;
    // The same for a given upgrade level.
    static int CurrentValue(float base, float max, float step, int level);

    // Lists every member, and a new one must be added here too or it keeps its default. Renaming a
    // member also means renaming its key in the content, so spellings such as
    // _perSecondQueueAfterReocateBottle have to stay in step with the file.
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _numberGuestStart);
        ENGINE_SETTINGS_FIELD(f, _perSecondCheckNewGuest);
        ENGINE_SETTINGS_FIELD(f, _perSecondBreakGuest);
        ENGINE_SETTINGS_FIELD(f, _perSecondDontGOkNewGuest);
        ENGINE_SETTINGS_FIELD(f, _waitingTakeAwayBottle);
        ENGINE_SETTINGS_FIELD(f, _waitingTakeAwayBottleMin);
        ENGINE_SETTINGS_FIELD(f, _waitingTakeAwayBottleMax);
        ENGINE_SETTINGS_FIELD(f, _percentSmileGuest);
        ENGINE_SETTINGS_FIELD(f, _waterMachinePercentFullAuPair);
        ENGINE_SETTINGS_FIELD(f, _timeLoadEndGuest);
        ENGINE_SETTINGS_FIELD(f, _percentWorkStay);
        ENGINE_SETTINGS_FIELD(f, _perSecondAfterTakeBottle);
        ENGINE_SETTINGS_FIELD(f, _perSecondQueueAfterReocateBottle);
        ENGINE_SETTINGS_FIELD(f, _perSecondQueueRelocateBottle);
        ENGINE_SETTINGS_FIELD(f, _perSecondQueueRelocate);
        ENGINE_SETTINGS_FIELD(f, _moneyCompleted);
        ENGINE_SETTINGS_FIELD(f, _timeMinBusy);
        ENGINE_SETTINGS_FIELD(f, _timeMaxBusy);
        ENGINE_SETTINGS_FIELD(f, _bottleMachineMax);
        // Loading sets only the starting count. Reading content into the same record again would
        // overwrite the count the gym has reached.
        ENGINE_SETTINGS_FIELD(f, _bottleMachineStart);
        ENGINE_SETTINGS_FIELD(f, _bottleMachineDefault);
        ENGINE_SETTINGS_FIELD(f, _incomePercent);
        ENGINE_SETTINGS_FIELD(f, _incomePercentMax);
        ENGINE_SETTINGS_FIELD(f, _coefIncomePercent);
        ENGINE_SETTINGS_FIELD(f, _incomeStartBuy);
        ENGINE_SETTINGS_FIELD(f, _coefIncomeBuy);
        ENGINE_SETTINGS_FIELD(f, _speedTrainingPercent);
        ENGINE_SETTINGS_FIELD(f, _speedTrainingPercentMax);
        ENGINE_SETTINGS_FIELD(f, _coefSpeedTrainingPercent);
        ENGINE_SETTINGS_FIELD(f, _speedStartBuy);
        ENGINE_SETTINGS_FIELD(f, _coefSpeedBuy);
        ENGINE_SETTINGS_FIELD(f, _coolerCapacityCount);
        ENGINE_SETTINGS_FIELD(f, _coolerCapacityCountMax);
        ENGINE_SETTINGS_FIELD(f, _coefCoolerCapacityCount);
        ENGINE_SETTINGS_FIELD(f, _coolerCapacityStartBuy);
        ENGINE_SETTINGS_FIELD(f, _coefCoolerBuy);
        ENGINE_SETTINGS_FIELD(f, _bottleSizeCount);
        ENGINE_SETTINGS_FIELD(f, _bottleSizeCountMax);
        ENGINE_SETTINGS_FIELD(f, _coefbottleSizeCount);
        ENGINE_SETTINGS_FIELD(f, _bottleSizeStartBuy);
        ENGINE_SETTINGS_FIELD(f, _coefbottleSizeCountBuy);
        // The base, maximum and step of damage belong together: leaving out the step keeps it at
        // 0, and every level then gives the base, capped and rounded down.
        ENGINE_SETTINGS_FIELD(f, _damage);
        ENGINE_SETTINGS_FIELD(f, _damageMax);
        ENGINE_SETTINGS_FIELD(f, _coefDamage);
        ENGINE_SETTINGS_FIELD(f, _damageStartBuy);
        ENGINE_SETTINGS_FIELD(f, _coefDamageBuy);
        ENGINE_SETTINGS_FIELD(f, _health);
        ENGINE_SETTINGS_FIELD(f, _healthMax);
        ENGINE_SETTINGS_FIELD(f, _coefHealth);
        ENGINE_SETTINGS_FIELD(f, _healthStartBuy);
        ENGINE_SETTINGS_FIELD(f, _coefHealthBuy);
        ENGINE_SETTINGS_FIELD(f, _healthEnemyBattle);
        ENGINE_SETTINGS_FIELD(f, _damageEnemyBattle);
        ENGINE_SETTINGS_FIELD(f, _upDamageEnemyBattle);
        ENGINE_SETTINGS_FIELD(f, _upHealthEnemyBattle);
        ENGINE_SETTINGS_FIELD(f, _percentEasy);
        ENGINE_SETTINGS_FIELD(f, _percentMedium);
        ENGINE_SETTINGS_FIELD(f, _percentHard);
        ENGINE_SETTINGS_FIELD(f, _auPairWaitingTakeAwayBottle);
        ENGINE_SETTINGS_FIELD(f, _auPairBottleSizeCount);
        ENGINE_SETTINGS_FIELD(f, _timeBuy);
        ENGINE_SETTINGS_FIELD(f, _howMuchBuyDiamond);
        ENGINE_SETTINGS_FIELD(f, _howMuchBuyDiamondUp);
        ENGINE_SETTINGS_FIELD(f, _maxPackMoney);
        ENGINE_SETTINGS_FIELD(f, _maxEnergy);
        ENGINE_SETTINGS_FIELD(f, _energyPlay);
        ENGINE_SETTINGS_FIELD(f, _energyPerSecond);
        ENGINE_SETTINGS_FIELD(f, _diamondStart);
        ENGINE_SETTINGS_FIELD(f, _metaRotation);
        ENGINE_SETTINGS_FIELD(f, _metaMoney);
    }
};

}  // namespace Jolvek
