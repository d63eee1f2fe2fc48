/*
 * Checks the settings records at three levels: the fallbacks of a freshly built record, the
 * loading of JSON over those fallbacks, and the behaviour of the methods that compute something
 * from the fields. Tests that change saved values or advance time run on a fixture with a saves
 * store, while the others build a record and look at it directly. Some tests read the shipped
 * content from disk, so they depend on the working directory and on the values in those files.
 * Changing a fallback or a shipped value that is named here means changing the expectation with
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>

#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "core/settings/ArenaConfig.h"
#include "core/settings/AssGrowSettings.h"
#include "core/settings/CameraStateSettings.h"
#include "core/settings/FightJolvekSettings.h"
#include "core/settings/GameCameraSettings.h"
#include "core/settings/GameSettings.h"
#include "core/settings/GuestConfig.h"
#include "core/settings/MetaConfig.h"
#include "core/settings/NameEnemy.h"
#include "core/settings/ObstacleDroneSettings.h"
#include "core/settings/ObstacleGirlsSettings.h"
#include "core/settings/PlayerMetaConfig.h"
#include "core/settings/PlayerSettings.h"
#include "core/settings/PraiseSettings.h"
#include "core/settings/TouchSettings.h"
#include "core/settings/VibrationConfig.h"
#include "engine/assets/SettingsLoader.h"
#include "engine/core/Application.h"
#include "engine/device/Haptics.h"

using Modules::Saves::Saves;

namespace {
// Gives the tests that set Saves values or call StepSeconds the store and the clock they need. The
// unnamed namespace keeps the class local to this source file, so a fixture of the same name
// elsewhere in the test program cannot clash with it.
class SettingsTest : public Modules::Saves::SavesTestStore {};
}  // namespace

// Pins the value each field has before any file is loaded. A file that omits a key leaves the
// field at this value, so a changed fallback would silently alter the behaviour of such content.
TEST(SettingsRecords, FreshRecordsHoldTheirFallbacks) {
    // One row is one field. Everything is converted to double so that int, float and bool fields
    // fit in the same table; false becomes 0. The text is printed on failure, because the numbers
    // alone would not tell which field is off.
    struct Row {
        const char* field;
        double actual;
        double expected;
    };
    // Each row builds its own temporary record, so no row can be affected by another. A new field
    // needs a row added by hand, as nothing here compares the table with the members of the
    // records.
    const Row rows[] = {
        {"GameSettings._giftProgressDelta", double(GameSettings()._giftProgressDelta), 0},
        {"GameSettings._giftProgressDeltaFirst", double(GameSettings()._giftProgressDeltaFirst), 17.5},
        {"GameSettings._maxLevelEasyBoss", double(GameSettings()._maxLevelEasyBoss), 0},
        {"GameSettings._adsWatchLevel", double(GameSettings()._adsWatchLevel), 0},
        {"GameSettings._baseCoinFinish", double(GameSettings()._baseCoinFinish), 50},
        {"GameSettings._defaultBossCoin", double(GameSettings()._defaultBossCoin), 100},
        {"GameSettings._coeffBoss", double(GameSettings()._coeffBoss), 0.2},
        {"GameSettings._startCostUpgrade", double(GameSettings()._startCostUpgrade), 0},
        {"GameSettings._coeffUpgradeCost", double(GameSettings()._coeffUpgradeCost), 0},
        {"GameSettings._startSecondCostUpgrade", double(GameSettings()._startSecondCostUpgrade), 0},
        {"GameSettings._coeffSecondUpgradeCost", double(GameSettings()._coeffSecondUpgradeCost), 0},
        {"GameSettings._pumpingPercentage", double(GameSettings()._pumpingPercentage), 0.05},
        {"GameSettings._changePalitraEachLevels", double(GameSettings()._changePalitraEachLevels), 6},
        {"GameSettings._numberLevelRateUs", double(GameSettings()._numberLevelRateUs), 4},
        {"GameSettings._defaultUnlockWell", double(GameSettings()._defaultUnlockWell), 5},
        {"GameSettings._throughTheAmount", double(GameSettings()._throughTheAmount), 3},
        {"GameSettings._maxSectorFinish", double(GameSettings()._maxSectorFinish), 350},
        {"GameSettings._maxSectorVisible", double(GameSettings()._maxSectorVisible), 120},
        {"GameSettings._stepFinishSector", double(GameSettings()._stepFinishSector), 0.2},
        {"GameSettings._sectorFinishUp", double(GameSettings()._sectorFinishUp), 26},
        {"GameSettings._stepFinishSectorUp", double(GameSettings()._stepFinishSectorUp), 0.4},
        {"GameSettings._countViewWell", double(GameSettings()._countViewWell), 5},
        {"GameSettings._numberLevelPrize", double(GameSettings()._numberLevelPrize), 8},
        {"GameSettings._throwLevelPrize", double(GameSettings()._throwLevelPrize), 6},
        {"GameSettings._levelOpenTrySkin", double(GameSettings()._levelOpenTrySkin), 2},
        {"GameSettings._noChangeSkinLevel", double(GameSettings()._noChangeSkinLevel), 3},
        {"GameSettings._throwlevelTry", double(GameSettings()._throwlevelTry), 3},
        {"PlayerSettings._minXP", double(Jolvek::PlayerSettings()._minXP), -2},
        {"PlayerSettings._maxXP", double(Jolvek::PlayerSettings()._maxXP), 10},
        {"PlayerSettings._speedForward", double(Jolvek::PlayerSettings()._speedForward), 5},
        {"PlayerSettings._speedForwardFinish", double(Jolvek::PlayerSettings()._speedForwardFinish), 16},
        {"PlayerSettings._speedForwardDown", double(Jolvek::PlayerSettings()._speedForwardDown), -0.1},
        {"PlayerSettings._speedForwardTreadmillDown",
         double(Jolvek::PlayerSettings()._speedForwardTreadmillDown), -1.3},
        {"PlayerSettings._speedForwardBeamsRotate", double(Jolvek::PlayerSettings()._speedForwardBeamsRotate),
         6},
        {"PlayerSettings._speedForwardSlide", double(Jolvek::PlayerSettings()._speedForwardSlide), 16},
        {"PlayerSettings._speedForwardFan", double(Jolvek::PlayerSettings()._speedForwardFan), 16},
        {"PlayerSettings._speedForwardFall", double(Jolvek::PlayerSettings()._speedForwardFall), 5},
        {"PlayerSettings._speedForwardBeam", double(Jolvek::PlayerSettings()._speedForwardBeam), 5},
        {"PlayerSettings._multiplayForward", double(Jolvek::PlayerSettings()._multiplayForward), 1.5},
        {"PlayerSettings._speedSide", double(Jolvek::PlayerSettings()._speedSide), 5},
        {"PlayerSettings._speedSideSlide", double(Jolvek::PlayerSettings()._speedSideSlide), 2},
        {"PlayerSettings._speedSideJump", double(Jolvek::PlayerSettings()._speedSideJump), 3},
        {"PlayerSettings._speedSideSneek", double(Jolvek::PlayerSettings()._speedSideSneek), 0.05},
        {"PlayerSettings._speedSideFall", double(Jolvek::PlayerSettings()._speedSideFall), 5},
        {"PlayerSettings._speedSideBeam", double(Jolvek::PlayerSettings()._speedSideBeam), 5},
        {"PlayerSettings._maxSpeedSide", double(Jolvek::PlayerSettings()._maxSpeedSide), 270},
        {"PlayerSettings._rotateBeamsSpeed", double(Jolvek::PlayerSettings()._rotateBeamsSpeed), 4},
        {"PlayerSettings._deadZoneSwipe", double(Jolvek::PlayerSettings()._deadZoneSwipe), 50},
        {"PlayerSettings._swipeDeltaOffset", double(Jolvek::PlayerSettings()._swipeDeltaOffset), 1},
        {"PlayerSettings._angleBeam", double(Jolvek::PlayerSettings()._angleBeam), 50},
        {"PlayerSettings._angleBeamEasy", double(Jolvek::PlayerSettings()._angleBeamEasy), 55},
        {"PlayerSettings._speedAngleSideBeam", double(Jolvek::PlayerSettings()._speedAngleSideBeam), 8},
        {"PlayerSettings._speedAngleSideBeamEasy", double(Jolvek::PlayerSettings()._speedAngleSideBeamEasy),
         1},
        {"PlayerSettings._damageWell", double(Jolvek::PlayerSettings()._damageWell), 1},
        {"PlayerSettings._damagePerSecRun", double(Jolvek::PlayerSettings()._damagePerSecRun), 1},
        {"PlayerSettings._damagePunchGirl", double(Jolvek::PlayerSettings()._damagePunchGirl), 1},
        {"PlayerSettings._damageJumpTrampoline", double(Jolvek::PlayerSettings()._damageJumpTrampoline), 1},
        {"PlayerSettings._damagePunchWell", double(Jolvek::PlayerSettings()._damagePunchWell), 9},
        {"PlayerSettings._damageSlide", double(Jolvek::PlayerSettings()._damageSlide), 1},
        {"PlayerSettings._durationDeath", double(Jolvek::PlayerSettings()._durationDeath), 3},
        {"PlayerSettings._durationTimeScale", double(Jolvek::PlayerSettings()._durationTimeScale), 0.5},
        {"PlayerSettings._durationStandUp", double(Jolvek::PlayerSettings()._durationStandUp), 1},
        {"PlayerSettings._durationPunchTime", double(Jolvek::PlayerSettings()._durationPunchTime), 0.5},
        {"PlayerSettings._durationDamageSlide", double(Jolvek::PlayerSettings()._durationDamageSlide), 1},
        {"PlayerSettings._speedRotateSlide", double(Jolvek::PlayerSettings()._speedRotateSlide), 8},
        {"PlayerSettings._animationSlow", double(Jolvek::PlayerSettings()._animationSlow), 0.1},
        {"PlayerSettings._tapUpSpeed", double(Jolvek::PlayerSettings()._tapUpSpeed), 0.1},
        {"PlayerSettings._speedDeflationFan", double(Jolvek::PlayerSettings()._speedDeflationFan), 5},
        {"PlayerSettings._speedForcePunch", double(Jolvek::PlayerSettings()._speedForcePunch), 12},
        {"PlayerSettings._clampX", double(Jolvek::PlayerSettings()._clampX), 1.8},
        {"PlayerSettings._raycastLenght", double(Jolvek::PlayerSettings()._raycastLenght), 1.5},
        {"PlayerSettings._screenWidth", double(Jolvek::PlayerSettings()._screenWidth), 0.01},
        {"PlayerSettings._treadmillTime", double(Jolvek::PlayerSettings()._treadmillTime), 1.5},
        {"PlayerSettings._praiseBurger", double(Jolvek::PlayerSettings()._praiseBurger), 6},
        {"PlayerSettings._isRunNew", double(Jolvek::PlayerSettings()._isRunNew), false},
        {"PlayerSettings._jumpAssist", double(Jolvek::PlayerSettings()._jumpAssist), 0},
        {"PlayerSettings._jumpAssistEasier", double(Jolvek::PlayerSettings()._jumpAssistEasier), 0},
        {"AssGrowSettings._durationCorutineGrowUp", double(Jolvek::AssGrowSettings()._durationCorutineGrowUp),
         0.2},
        {"AssGrowSettings._durationCorutineGrowDown",
         double(Jolvek::AssGrowSettings()._durationCorutineGrowDown), 0.2},
        {"AssGrowSettings._controlAssRotation", double(Jolvek::AssGrowSettings()._controlAssRotation), false},
        {"FightJolvekSettings._hpUpgradePlayer", double(Jolvek::FightJolvekSettings()._hpUpgradePlayer), 50},
        {"FightJolvekSettings._hpUpgradeEnemy", double(Jolvek::FightJolvekSettings()._hpUpgradeEnemy), 50},
        {"FightJolvekSettings._stockHpPlayer", double(Jolvek::FightJolvekSettings()._stockHpPlayer), 70},
        {"FightJolvekSettings._stockhpEnemy", double(Jolvek::FightJolvekSettings()._stockhpEnemy), 70},
        {"FightJolvekSettings._durationPalm", double(Jolvek::FightJolvekSettings()._durationPalm), 1.2},
        {"FightJolvekSettings._durationPalmEnemy", double(Jolvek::FightJolvekSettings()._durationPalmEnemy),
         0},
        {"FightJolvekSettings._durationPalmX", double(Jolvek::FightJolvekSettings()._durationPalmX), 1.5},
        {"FightJolvekSettings._durationPalmEnemyX", double(Jolvek::FightJolvekSettings()._durationPalmEnemyX),
         1.5},
        {"FightJolvekSettings._durationFinishPlayerX",
         double(Jolvek::FightJolvekSettings()._durationFinishPlayerX), 1.2},
        {"FightJolvekSettings._durationFinishEnemyX",
         double(Jolvek::FightJolvekSettings()._durationFinishEnemyX), 1.2},
        {"FightJolvekSettings._durationFinishPlayer",
         double(Jolvek::FightJolvekSettings()._durationFinishPlayer), 1.2},
        {"FightJolvekSettings._durationFinishEnemy",
         double(Jolvek::FightJolvekSettings()._durationFinishEnemy), 1.2},
        {"ObstacleDroneSettings._droneAlignDuration",
         double(Jolvek::ObstacleDroneSettings()._droneAlignDuration), 0},
        {"ObstacleDroneSettings._speedForward", double(Jolvek::ObstacleDroneSettings()._speedForward), 0},
        {"ObstacleDroneSettings._mountDuration", double(Jolvek::ObstacleDroneSettings()._mountDuration), 0},
        {"ObstacleDroneSettings._elevation", double(Jolvek::ObstacleDroneSettings()._elevation), 0},
        {"ObstacleDroneSettings._dismountDuration", double(Jolvek::ObstacleDroneSettings()._dismountDuration),
         0},
        {"CameraStateSettings.dampSpeed", double(CameraStateSettings().dampSpeed), 0},
        {"CameraStateSettings.tInt", double(CameraStateSettings().tInt), 0},
        {"CameraStateSettings.zoomFolowing", double(CameraStateSettings().zoomFolowing), 0},
        {"CameraStateSettings.pan", double(CameraStateSettings().pan), 0},
        {"CameraStateSettings.speedOffset", double(CameraStateSettings().speedOffset), 3},
        {"CameraStateSettings.speedZoomCamera", double(CameraStateSettings().speedZoomCamera), 3},
        {"CameraStateSettings.speedTInt", double(CameraStateSettings().speedTInt), 3},
        {"MetaConfig._numberGuestStart", double(Jolvek::MetaConfig()._numberGuestStart), 0},
        {"MetaConfig._perSecondBreakGuest", double(Jolvek::MetaConfig()._perSecondBreakGuest), 30},
        {"MetaConfig._perSecondDontGOkNewGuest", double(Jolvek::MetaConfig()._perSecondDontGOkNewGuest), 25},
        {"MetaConfig._waitingTakeAwayBottle", double(Jolvek::MetaConfig()._waitingTakeAwayBottle), 3},
        {"MetaConfig._waitingTakeAwayBottleMin", double(Jolvek::MetaConfig()._waitingTakeAwayBottleMin), 0.1},
        {"MetaConfig._waitingTakeAwayBottleMax", double(Jolvek::MetaConfig()._waitingTakeAwayBottleMax), 1},
        {"MetaConfig._percentSmileGuest", double(Jolvek::MetaConfig()._percentSmileGuest), 40},
        {"MetaConfig._waterMachinePercentFullAuPair",
         double(Jolvek::MetaConfig()._waterMachinePercentFullAuPair), 90},
        {"MetaConfig._percentWorkStay", double(Jolvek::MetaConfig()._percentWorkStay), 60},
        {"MetaConfig._perSecondAfterTakeBottle", double(Jolvek::MetaConfig()._perSecondAfterTakeBottle), 3},
        {"MetaConfig._perSecondQueueAfterReocateBottle",
         double(Jolvek::MetaConfig()._perSecondQueueAfterReocateBottle), 2.2},
        {"MetaConfig._perSecondQueueRelocateBottle",
         double(Jolvek::MetaConfig()._perSecondQueueRelocateBottle), 0.5},
        {"MetaConfig._perSecondQueueRelocate", double(Jolvek::MetaConfig()._perSecondQueueRelocate), 0.7},
        {"MetaConfig._moneyCompleted", double(Jolvek::MetaConfig()._moneyCompleted), 15},
        {"MetaConfig._timeMinBusy", double(Jolvek::MetaConfig()._timeMinBusy), 50},
        {"MetaConfig._timeMaxBusy", double(Jolvek::MetaConfig()._timeMaxBusy), 300},
        {"MetaConfig._bottleMachineMax", double(Jolvek::MetaConfig()._bottleMachineMax), 20},
        {"MetaConfig._bottleMachineStart", double(Jolvek::MetaConfig()._bottleMachineStart), 2},
        {"MetaConfig._bottleMachineDefault", double(Jolvek::MetaConfig()._bottleMachineDefault), 3},
        {"MetaConfig._incomePercent", double(Jolvek::MetaConfig()._incomePercent), 0},
        {"MetaConfig._incomePercentMax", double(Jolvek::MetaConfig()._incomePercentMax), 0},
        {"MetaConfig._coefIncomePercent", double(Jolvek::MetaConfig()._coefIncomePercent), 0},
        {"MetaConfig._incomeStartBuy", double(Jolvek::MetaConfig()._incomeStartBuy), 0},
        {"MetaConfig._coefIncomeBuy", double(Jolvek::MetaConfig()._coefIncomeBuy), 0},
        {"MetaConfig._speedTrainingPercent", double(Jolvek::MetaConfig()._speedTrainingPercent), 0},
        {"MetaConfig._speedTrainingPercentMax", double(Jolvek::MetaConfig()._speedTrainingPercentMax), 0},
        {"MetaConfig._coefSpeedTrainingPercent", double(Jolvek::MetaConfig()._coefSpeedTrainingPercent), 0},
        {"MetaConfig._speedStartBuy", double(Jolvek::MetaConfig()._speedStartBuy), 0},
        {"MetaConfig._coefSpeedBuy", double(Jolvek::MetaConfig()._coefSpeedBuy), 0},
        {"MetaConfig._coolerCapacityCount", double(Jolvek::MetaConfig()._coolerCapacityCount), 0},
        {"MetaConfig._coolerCapacityCountMax", double(Jolvek::MetaConfig()._coolerCapacityCountMax), 0},
        {"MetaConfig._coefCoolerCapacityCount", double(Jolvek::MetaConfig()._coefCoolerCapacityCount), 0},
        {"MetaConfig._coolerCapacityStartBuy", double(Jolvek::MetaConfig()._coolerCapacityStartBuy), 0},
        {"MetaConfig._coefCoolerBuy", double(Jolvek::MetaConfig()._coefCoolerBuy), 0},
        {"MetaConfig._bottleSizeCount", double(Jolvek::MetaConfig()._bottleSizeCount), 0},
        {"MetaConfig._bottleSizeCountMax", double(Jolvek::MetaConfig()._bottleSizeCountMax), 0},
        {"MetaConfig._coefbottleSizeCount", double(Jolvek::MetaConfig()._coefbottleSizeCount), 0},
        {"MetaConfig._bottleSizeStartBuy", double(Jolvek::MetaConfig()._bottleSizeStartBuy), 0},
        {"MetaConfig._coefbottleSizeCountBuy", double(Jolvek::MetaConfig()._coefbottleSizeCountBuy), 0},
        {"MetaConfig._damage", double(Jolvek::MetaConfig()._damage), 0},
        {"MetaConfig._damageMax", double(Jolvek::MetaConfig()._damageMax), 0},
        {"MetaConfig._coefDamage", double(Jolvek::MetaConfig()._coefDamage), 0},
        {"MetaConfig._damageStartBuy", double(Jolvek::MetaConfig()._damageStartBuy), 0},
        {"MetaConfig._coefDamageBuy", double(Jolvek::MetaConfig()._coefDamageBuy), 0},
        {"MetaConfig._health", double(Jolvek::MetaConfig()._health), 0},
        {"MetaConfig._healthMax", double(Jolvek::MetaConfig()._healthMax), 0},
        {"MetaConfig._coefHealth", double(Jolvek::MetaConfig()._coefHealth), 0},
        {"MetaConfig._healthStartBuy", double(Jolvek::MetaConfig()._healthStartBuy), 0},
        {"MetaConfig._coefHealthBuy", double(Jolvek::MetaConfig()._coefHealthBuy), 0},
        {"MetaConfig._healthEnemyBattle", double(Jolvek::MetaConfig()._healthEnemyBattle), 0},
        {"MetaConfig._damageEnemyBattle", double(Jolvek::MetaConfig()._damageEnemyBattle), 0},
        {"MetaConfig._upDamageEnemyBattle", double(Jolvek::MetaConfig()._upDamageEnemyBattle), 0},
        {"MetaConfig._upHealthEnemyBattle", double(Jolvek::MetaConfig()._upHealthEnemyBattle), 0},
        {"MetaConfig._percentEasy", double(Jolvek::MetaConfig()._percentEasy), 0},
        {"MetaConfig._percentMedium", double(Jolvek::MetaConfig()._percentMedium), 0},
        {"MetaConfig._percentHard", double(Jolvek::MetaConfig()._percentHard), 0},
        {"MetaConfig._auPairWaitingTakeAwayBottle", double(Jolvek::MetaConfig()._auPairWaitingTakeAwayBottle),
         0},
        {"MetaConfig._auPairBottleSizeCount", double(Jolvek::MetaConfig()._auPairBottleSizeCount), 0},
        {"MetaConfig._timeBuy", double(Jolvek::MetaConfig()._timeBuy), 0},
        {"MetaConfig._howMuchBuyDiamond", double(Jolvek::MetaConfig()._howMuchBuyDiamond), 100},
        {"MetaConfig._howMuchBuyDiamondUp", double(Jolvek::MetaConfig()._howMuchBuyDiamondUp), 10},
        {"MetaConfig._maxPackMoney", double(Jolvek::MetaConfig()._maxPackMoney), 3},
        {"MetaConfig._maxEnergy", double(Jolvek::MetaConfig()._maxEnergy), 100},
        {"MetaConfig._energyPlay", double(Jolvek::MetaConfig()._energyPlay), 4},
        {"MetaConfig._energyPerSecond", double(Jolvek::MetaConfig()._energyPerSecond), 50},
        {"MetaConfig._diamondStart", double(Jolvek::MetaConfig()._diamondStart), 30},
        {"MetaConfig._metaRotation", double(Jolvek::MetaConfig()._metaRotation), false},
        {"MetaConfig._metaMoney", double(Jolvek::MetaConfig()._metaMoney), false},
        {"PlayerMetaConfig._speedPlayer", double(Jolvek::PlayerMetaConfig()._speedPlayer), 5},
        {"PlayerMetaConfig._speedTurn", double(Jolvek::PlayerMetaConfig()._speedTurn), 0},
        {"PlayerMetaConfig._walkMagnitude", double(Jolvek::PlayerMetaConfig()._walkMagnitude), 0.3},
        {"PlayerMetaConfig._walkDontMagnitude", double(Jolvek::PlayerMetaConfig()._walkDontMagnitude), 0.1},
        {"PlayerMetaConfig._durationFirstTutorial", double(Jolvek::PlayerMetaConfig()._durationFirstTutorial),
         0.8},
        {"PlayerMetaConfig._durationMoveTutorial", double(Jolvek::PlayerMetaConfig()._durationMoveTutorial),
         3},
        {"PlayerMetaConfig._durationAdministration",
         double(Jolvek::PlayerMetaConfig()._durationAdministration), 3},
        {"PlayerMetaConfig._bottleWithMyself", double(Jolvek::PlayerMetaConfig()._bottleWithMyself), 4},
        {"ArenaConfig._pointPlayerStart", double(Jolvek::ArenaConfig()._pointPlayerStart), 0},
        {"ArenaConfig._numberPlayersStart", double(Jolvek::ArenaConfig()._numberPlayersStart), 0},
        {"ArenaConfig._pointsFirstFakePlayer", double(Jolvek::ArenaConfig()._pointsFirstFakePlayer), 0},
        {"ArenaConfig._perSecondRecalculation", double(Jolvek::ArenaConfig()._perSecondRecalculation), 0},
        {"ArenaConfig._countFakePlayGameEnemy", double(Jolvek::ArenaConfig()._countFakePlayGameEnemy), 2},
        {"ArenaConfig._perSecondRecalculationLongTime",
         double(Jolvek::ArenaConfig()._perSecondRecalculationLongTime), 0},
        {"ArenaConfig._countFakeLongPlayGameEnemy", double(Jolvek::ArenaConfig()._countFakeLongPlayGameEnemy),
         5},
        {"ArenaConfig._viewDownEnemyDashboard", double(Jolvek::ArenaConfig()._viewDownEnemyDashboard), 10},
        {"ArenaConfig._viewUpEnemyDashboard", double(Jolvek::ArenaConfig()._viewUpEnemyDashboard), 10},
        {"ArenaConfig._leagueShift", double(Jolvek::ArenaConfig()._leagueShift), 170},
        {"ArenaConfig._offsetLeaguePoisitonPlayer", double(Jolvek::ArenaConfig()._offsetLeaguePoisitonPlayer),
         4},
    };
    // The tolerance absorbs the step from float to double: 0.1f widened to double is about
    // 0.1000000015, which differs from 0.1 by far less than 1e-6. EXPECT rather than ASSERT lets
    // the loop go on, so one run reports all the rows that differ.
    for (const Row& r : rows) EXPECT_NEAR(r.actual, r.expected, 1e-6) << r.field;
    // The two components are checked apart from the table, since a row holds a single number.
    EXPECT_FLOAT_EQ(Jolvek::FightJolvekSettings()._percentUpEnemy.x, 0.1f);
    EXPECT_FLOAT_EQ(Jolvek::FightJolvekSettings()._percentUpEnemy.y, 0.2f);
    // Read through the getter, so this covers both the fallback and the accessor.
    EXPECT_FLOAT_EQ(Jolvek::ObstacleGirlsSettings().Duration(), 5.0f);
    // Enum fallbacks are compared as enum values, which keeps the check independent of their
    // numbers.
    EXPECT_EQ(VibrationConfig().vibroTypeAndroid, Engine::HapticTypes::Selection);
    EXPECT_EQ(CameraStateSettings().statePosition, PlayerStates::None);
    // Const, so that the checks below can compile only if the getters are const.
    const Jolvek::MetaConfig meta;
    // Zero length is the state before loading; the shipped content test below requires a length
    // above zero from the real file.
    EXPECT_EQ(meta.PerSecondCheckNewGuest().Length(), 0);
    EXPECT_EQ(meta.TimeLoadEndGuest(), Engine::Vector2(3, 8));
    const Jolvek::ArenaConfig arena;
    EXPECT_EQ(arena.NamePlayer(), "");
    EXPECT_TRUE(arena.GlobalRatings().empty());
    // All five ranges share the same expected fallback, a default Vector2, so a loop replaces five
    // equal checks.
    for (Engine::Vector2 range :
         {arena.PointsRandomStartAdd(), arena.PointsRandombBattleHealthAdd(),
          arena.PointsRandombBattleDamageAdd(), arena.PointsWin(), arena.PointsLose()})
        EXPECT_EQ(range, Engine::Vector2());
    EXPECT_EQ(arena.PositionToScroll(), Engine::Vector4());
    // The league entry type has its own fallbacks, which apply to keys omitted from an entry of
    // the league list.
    const Jolvek::ArenaConfigTypeInfo league;
    EXPECT_TRUE(league.NameTitle.IsEmpty());
    EXPECT_EQ(league.ArenaType, Jolvek::ArenaRatingType::Bronze);
    EXPECT_EQ(league.RaitingPoint, 0);
    // The sprite reference has no valid key until content gives it one. The shipped content test
    // expects the opposite for each league.
    EXPECT_FALSE(league.SpriteLeagueCupTitle.RuntimeKeyIsValid());
    // The default list comes from content and the other is filled by CopyList, so a fresh record
    // has nothing in either.
    EXPECT_TRUE(Jolvek::GuestConfig()._materialDefaultGuests.empty());
    EXPECT_TRUE(Jolvek::GuestConfig()._materialGuests.empty());
}

// Uses one record throughout and changes only the saved switches, which shows that the record
// keeps no copy of the switch.
TEST_F(SettingsTest, EasierVariantsFollowTheSwitchesAtEveryRead) {
    Jolvek::PlayerSettings p;
    // On first, then off again: the values must go from 55 and 1 to 50 and 8 on the same object. A
    // getter that remembered its first answer would pass the first pair and fail the second.
    Saves::EasierPole().SetValue(true);
    EXPECT_FLOAT_EQ(p.AngleBeam(), 55.0f);
    EXPECT_FLOAT_EQ(p.SpeedAngleSideBeam(), 1.0f);
    Saves::EasierPole().SetValue(false);
    EXPECT_FLOAT_EQ(p.AngleBeam(), 50.0f);
    EXPECT_FLOAT_EQ(p.SpeedAngleSideBeam(), 8.0f);
    // The two fallbacks are equal, both 0, so they are set apart here. Otherwise the check could
    // not tell which of them was returned.
    p._jumpAssist = 1.0f;
    p._jumpAssistEasier = 2.0f;
    // Relies on the trampoline switch being off at the start of the test, since it has not been
    // set yet.
    EXPECT_FLOAT_EQ(p.JumpAssist(), 1.0f);
    Saves::EasierTrampoline().SetValue(true);
    EXPECT_FLOAT_EQ(p.JumpAssist(), 2.0f);
    // Two lines with different slopes make the choice of curve visible: at angle 5 the normal one
    // gives 0.5 and the easier one 1.0.
    p._sidePullBeam = Engine::AnimationCurve::Linear(0, 0, 10, 1);
    p._sidePullBeamEasy = Engine::AnimationCurve::Linear(0, 0, 10, 2);
    // The pole switch was turned off above, so it has to go on again before the easier curve can
    // be expected.
    Saves::EasierPole().SetValue(true);
    EXPECT_FLOAT_EQ(p.SidePullBeam(5.0f), 1.0f);
}

// Covers the clamping and the interpolation that AssGrowSettings derives from its ranges and its
// size curve.
TEST(SettingsRecords, BodySizeCurves) {
    Jolvek::AssGrowSettings a;
    // Below, inside and above the range: 0.1 is raised to 0.2, 0.9 is lowered to 0.8, and 0.5
    // passes through unchanged.
    a._thinSizeClamp = {0.2f, 0.8f};
    EXPECT_FLOAT_EQ(a.ClampThinSize(0.1f), 0.2f);
    EXPECT_FLOAT_EQ(a.ClampThinSize(0.9f), 0.8f);
    EXPECT_FLOAT_EQ(a.ClampThinSize(0.5f), 0.5f);
    // The x component is the length at size zero and the y component the length at the size
    // reached for health 30.
    a._assLengthJolvo = {1.0f, 3.0f};
    EXPECT_FLOAT_EQ(a.AssLengthAt(10.0f), 1.0f);  // no size curve: size at 30 is 0, the lower end
    // This line from (-10, 0) to (40, 50) makes size equal health plus 10, so the results can be
    // worked out by hand: health 30 gives 40, health 40 gives 50 and health 5 gives 15.
    a._assSizeAtHealth = Engine::AnimationCurve::Linear(-10, 0, 40, 50);
    EXPECT_FLOAT_EQ(a.AssLengthAt(40.0f), 3.0f);  // larger than at 30: the upper length
    // Size 15 is 15/40 of the size at 30, so the length goes 0.375 of the way from 1 to 3, which
    // is 1.75.
    EXPECT_FLOAT_EQ(a.AssLengthAt(5.0f), 1.0f + 2.0f * 15.0f / 40.0f);
    // The lower limit is the size at health -3, which is 7 on this line; -100 is well below it and
    // so returns the limit.
    EXPECT_FLOAT_EQ(a.ClampMinSize(-100.0f), a.SizeAt(-3.0f));
}

// Collects small checks of three record types that need neither saves nor content files.
TEST(SettingsRecords, NamesPraisesAndCameraBlends) {
    EXPECT_EQ(NameEnemy().GetName(), "ENEMY");
    NameEnemy one;
    // A single entry makes the random pick predictable, as only one index is valid.
    one._nameEnemy = {"Bob"};
    EXPECT_EQ(one.GetName(), "Bob");

    PraiseSettings p;
    p.ShiftArrayElements();  // empty: nothing
    p._praiseText = {Engine::LocalizedString("A"), Engine::LocalizedString("B"),
                     Engine::LocalizedString("C")};
    // A, B, C becomes B, C, A. Looking at the first and the last entry shows that the front
    // element went to the back and was not dropped.
    p.ShiftArrayElements();
    EXPECT_EQ(p.PraiseText()[0].Term(), "B");
    EXPECT_EQ(p.PraiseText()[2].Term(), "A");

    CameraStateSettings from, to, target;
    // Different pan values at the two ends, so that each blend position gives a different number.
    from.pan = 1;
    to.pan = 3;
    to.trackedObjectOffset = Engine::Vector3(2, 4, 6);
    // The target gets a state of its own, while from and to keep None. If a blend or a copy
    // carried the state across, DeadState would be overwritten and the checks below would fail.
    target.statePosition = PlayerStates::DeadState;
    // A position of 1.5 is treated as 1: pan stays at 3 and does not run on to 4.
    CameraStateSettings::LerpValues(target, from, to, 1.5f);
    EXPECT_FLOAT_EQ(target.pan, 3);
    EXPECT_FLOAT_EQ(target.trackedObjectOffset.z, 6);
    // Below zero is held at the start in the same way; without that, pan would become -1.
    CameraStateSettings::LerpValues(target, from, to, -1.0f);
    EXPECT_FLOAT_EQ(target.pan, 1);
    // Halfway between 1 and 3. Having an inner value as well as both ends rules out a method that
    // merely picks one of the two.
    CameraStateSettings::LerpValues(target, from, to, 0.5f);
    EXPECT_FLOAT_EQ(target.pan, 2);
    EXPECT_EQ(target.statePosition, PlayerStates::DeadState);
    // Copying takes the blended values but leaves the state that identifies the target, just as
    // blending does.
    CameraStateSettings::CopyValues(target, to);
    EXPECT_FLOAT_EQ(target.trackedObjectOffset.y, 4);
    EXPECT_EQ(target.statePosition, PlayerStates::DeadState);
}

// Counts the haptics that were played to tell a vibration that went out from one that was held
// back, as Vibrate itself is called for its effect only.
TEST_F(SettingsTest, VibrateHonoursSettingAndSharedCoolDown) {
    // The record of played haptics is global, so entries from earlier tests have to go before
    // anything is counted.
    Engine::Haptics::Clear();
    VibrationConfig v;
    // The second argument is the delay in seconds during which a further call is swallowed.
    v.Init(Engine::HapticTypes::HeavyImpact, 0.5f);
    // The first call must play, which also relies on the vibration setting being on by default in
    // the test store.
    v.Vibrate();
    v.Vibrate();  // within the delay
    EXPECT_EQ(Engine::Haptics::Played().size(), 1u);
    // Advances 0.6 seconds, just past the delay of 0.5, so the next call is accepted and the count
    // reaches 2.
    StepSeconds(0.6f);
    v.Vibrate();
    EXPECT_EQ(Engine::Haptics::Played().size(), 2u);
    Saves::VibrationSetting().SetValue(0);
    // Waits out the delay once more. Without this step the silence that follows could come from
    // the delay instead of the setting that has just been turned off.
    StepSeconds(1.0f);
    v.Vibrate();
    EXPECT_EQ(Engine::Haptics::Played().size(), 2u);
    // The last entry shows that the type given to Init is the one that is played.
    EXPECT_EQ(Engine::Haptics::Played().back(), Engine::HapticTypes::HeavyImpact);
}

// Loads a small JSON text and checks both what it replaces and what it leaves alone.
TEST(SettingsRecords, LoadsContentJsonOverFallbacks) {
    Jolvek::PlayerSettings p;
    // The text mixes the kinds of value this record accepts: plain numbers, the address of an
    // asset as a string, and a curve as a list of keys. The raw string literal saves escaping each
    // quote.
    auto report = Engine::SettingsLoader::LoadText(
        R"({"_speedForward": 7.5, "_maxXP": 12, "_vibrationConfigRun": "Settings/Vibration/Run",
            "_sidePullBeam": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}})",
        "PlayerSettings.json", p);
    EXPECT_TRUE(report.Loaded());
    EXPECT_FLOAT_EQ(p._speedForward, 7.5f);
    EXPECT_EQ(p.MaxXP(), 12);
    // This key is not in the text, so the fallback must survive. A loader that reset the record to
    // zeros first would fail here.
    EXPECT_EQ(p._minXP, -2);
    // Compares only the stored address and does not resolve the reference, so the check needs no
    // asset file.
    EXPECT_EQ(p._vibrationConfigRun.Reference().Address(), "Settings/Vibration/Run");
}

// Every shipped settings file loads into its record with no error or warning.
TEST(SettingsRecords, ShippedContentLoadsCleanly) {
    // Relative to the working directory, so the test has to be run from the directory that
    // contains content.
    const std::string dir = "content/assets/Settings/";
    // The record is taken by value and returned, so each call starts from fresh fallbacks and a
    // caller can go on to inspect the loaded result. EXPECT is used because the fatal ASSERT
    // macros return from the function with no value, which does not compile in a lambda that
    // returns a record.
    auto check = [&](auto record, const std::string& name) {
        auto report = Engine::SettingsLoader::LoadFile(dir + name + ".json", record);
        EXPECT_TRUE(report.Loaded()) << name;
        EXPECT_EQ(report.ErrorCount(), 0) << name;
        EXPECT_EQ(report.WarningCount(), 0) << name;
        return record;
    };
    GameSettings game = check(GameSettings(), "GameSettings");
    EXPECT_EQ(game.NumberLevelPrize(), 8);
    Jolvek::PlayerSettings player = check(Jolvek::PlayerSettings(), "PlayerSettings");
    // Fatal, because the next line follows the pointer. It also shows that the address in the
    // shipped file leads to an asset that can be loaded.
    ASSERT_NE(player.VibrationConfigRun(), nullptr);
    EXPECT_EQ(player.VibrationConfigRun()->vibroTypeAndroid, Engine::HapticTypes::LightImpact);
    check(Jolvek::TouchSettings(), "TouchSettings");
    check(Jolvek::FightJolvekSettings(), "FightJolvekSettings");
    check(Jolvek::ObstacleDroneSettings(), "ObstacleDroneSettings");
    check(Jolvek::ObstacleGirlsSettings(), "ObstacleGirlsSettings");
    GameCameraSettings camera = check(GameCameraSettings(), "GameCameraSettings");
    // One entry for each PlayerStates value, 0 to 23. Adding a state to the enum means adding an
    // entry to the camera content and raising this number.
    EXPECT_EQ(camera.CameraState().size(), 24u);
    // A sample of the order: the entry at index 2 belongs to the state whose value is 2.
    EXPECT_EQ(camera.CameraState()[2].statePosition, PlayerStates::PhysicsMovement);
    check(NameEnemy(), "NameEnemy");
    check(PraiseSettings(), "PraiseSettings");
    // Each vibration has a file of its own in a subfolder. The prefix is made a std::string first,
    // since two character pointers cannot be joined with a plus sign.
    for (const char* v :
         {"HeavyImpact", "MediumImpact", "LightImpact", "Failure", "Success", "Selection", "Run"})
        check(VibrationConfig(), std::string("Vibration/") + v);
    int skins = 0;
    // Goes through the folder instead of a fixed list, so a new skin file is covered without
    // changing the test. If the folder does not exist, the iterator throws and the test fails.
    for (const auto& entry : std::filesystem::directory_iterator(dir + "AssGrow")) {
        // stem() drops the extension because check adds ".json" itself; keeping it would ask for a
        // name ending in ".json.json".
        auto grow = check(Jolvek::AssGrowSettings(), "AssGrow/" + entry.path().stem().string());
        // Requires more size at health 30 than at 0. A flat or falling curve would load without
        // complaint but show no growth between the two.
        EXPECT_GT(grow.SizeAt(30.0f), grow.SizeAt(0.0f)) << entry.path();
        ++skins;
    }
    // Guards against an empty folder, in which case the loop would run no checks and still pass.
    EXPECT_GE(skins, 6);

    Jolvek::MetaConfig meta = check(Jolvek::MetaConfig(), "MetaConfig");
    EXPECT_GT(meta.PerSecondCheckNewGuest().Length(), 0);
    // These fields all fall back to 0, so a value above zero proves that the file supplies it.
    // Deleting one of the keys would leave a 0 behind, and this loop catches that.
    for (float v : {meta.Damage(), meta.DamageMax(), meta.CoefDamage(), meta.Health(), meta.HealthMax(),
                    meta.CoefHealth(), meta.HealthEnemyBattle(), meta.DamageEnemyBattle()})
        EXPECT_GT(v, 0.0f);
    // These have a zero fallback as well and are checked one by one, outside the float list above.
    EXPECT_GT(meta.CoolerCapacityCount(), 0);
    EXPECT_GT(meta.BottleSizeCount(), 0);
    EXPECT_GT(meta.TimeBuy(), 0);
    check(Jolvek::PlayerMetaConfig(), "PlayerMetaConfig");
    Jolvek::ArenaConfig arena = check(Jolvek::ArenaConfig(), "ArenaConfig");
    // Fatal, because the checks that follow assume the full set of leagues.
    ASSERT_EQ(arena.GlobalRatings().size(), 7u);
    // The list has to be in league order: entry i carries the league type whose value is i, and
    // the rating points rise strictly from one entry to the next, so two leagues with equal points
    // fail too.
    for (size_t i = 0; i < arena.GlobalRatings().size(); ++i) {
        const auto& league = arena.GlobalRatings()[i];
        EXPECT_EQ(int(league.ArenaType), int(i));
        // The first league has no predecessor, and i is unsigned, so i - 1 would wrap round to a
        // huge index at zero.
        if (i > 0) {
            EXPECT_GT(league.RaitingPoint, arena.GlobalRatings()[i - 1].RaitingPoint);
        }
        EXPECT_TRUE(league.SpriteLeagueCupTitle.RuntimeKeyIsValid());
    }
    EXPECT_GT(arena.NumberPlayersStart(), 1);
    // Only the y component is checked here; a fresh record has a default range in its place.
    EXPECT_GT(arena.PointsWin().y, 0.0f);
    Jolvek::GuestConfig guests = check(Jolvek::GuestConfig(), "GuestConfig");
    // Fatal, since the next line indexes the first material.
    ASSERT_FALSE(guests.MaterialDefaultGuests().empty());
    EXPECT_EQ(guests.MaterialDefaultGuests()[0]->ShaderName(), "Toon");
}

// Tests the shared upgrade formula with plain numbers first, then the two getters that apply it to
// damage and health with the saved levels.
TEST_F(SettingsTest, GymFighterDamageAndHealthByUpgradeLevel) {
    // Used to drive the formula past the values that can be converted to int.
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The expected result is an int although the inputs are floats, so the direction of rounding
    // and the behaviour at the int limits are part of what each case states.
    struct Case {
        float base, max, step;
        int level, expected;
    };
    // The value is base + (level - 1) * step, held at max and then rounded down. Level 4 gives 10
    // + 3 * 2.5 = 17.5, so 17; level 10 would give 32.5 and is held at 20. For -2.5, cutting off
    // the fraction would give -2, so -3 shows true rounding down. At the smallest level, level - 1
    // does not fit in an int, and the result still has to end at the lower int limit. In the last
    // case infinity minus infinity has no value.
    const Case cases[] = {
        {10, 20, 2.5f, 1, 10},   // level 1: the base
        {10, 20, 2.5f, 4, 17},   // 17.5 rounded down
        {10, 20, 2.5f, 10, 20},  // capped
        {0, 100, -2.5f, 2, -3},  // a negative value rounds down too
        {10, 20, 2.5f, 0, 7},    // below level 1: the step taken off
        {10, 20, 2.5f, std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
        {1e30f, 1e30f, 0, 1, std::numeric_limits<int>::max()},  // saturates at the int range
        {inf, inf, 0, 1, std::numeric_limits<int>::max()},
        {inf, 20, -inf, 2, 0},  // no finite value: 0
    };
    // The inputs are printed with a failure, because the cases have no names.
    for (const Case& c : cases)
        EXPECT_EQ(Jolvek::MetaConfig::CurrentValue(c.base, c.max, c.step, c.level), c.expected)
            << c.base << " " << c.max << " " << c.step << " " << c.level;

    // Uses different bases, steps and limits for damage and health, so a getter that read the
    // other one's fields would give a wrong number.
    Jolvek::MetaConfig meta;
    meta._damage = 10;
    meta._coefDamage = 2.5f;
    meta._damageMax = 20;
    meta._health = 100;
    meta._coefHealth = 20;
    meta._healthMax = 1000;
    EXPECT_EQ(meta.GetCurrentDamage(), 10);  // the saved levels start at 1
    EXPECT_EQ(meta.GetCurrentHealth(), 100);
    // The levels differ on purpose: damage at level 4 is 17 and health at level 3 is 100 + 2 * 20
    // = 140. With the two levels swapped the results would be 15 and 160.
    Saves::LevelUpgradeDamageLocation().SetValue(4);
    Saves::LevelUpgradeHealthLocation().SetValue(3);
    EXPECT_EQ(meta.GetCurrentDamage(), 17);
    EXPECT_EQ(meta.GetCurrentHealth(), 140);
}

// Follows the guest materials from the loaded default list to the working list that CopyList
// fills.
TEST(SettingsRecords, GuestMaterialsCopyAndLoad) {
    Jolvek::GuestConfig guests;
    // An old entry is put in first to show that CopyList replaces the working list and does not
    // append to it.
    guests._materialGuests = {std::make_shared<Engine::Material>("Stale")};
    guests.CopyList();  // an empty default list leaves an empty list
    EXPECT_TRUE(guests.MaterialGuests().empty());

    // The second material has a number where a name is expected. One error is reported, yet the
    // entry stays in the list, so a bad field costs neither its neighbour nor its own position.
    auto report = Engine::SettingsLoader::LoadText(
        R"({"_materialDefaultGuests": [{"_name": "Red", "_shader": "Toon", "_color": "#FF0000"}, {"_name": 5}]})",
        "GuestConfig.json", guests);
    EXPECT_EQ(report.ErrorCount(), 1);  // _materialDefaultGuests[1]._name
    // Fatal, to keep the index below within the list.
    ASSERT_EQ(guests.MaterialDefaultGuests().size(), 2u);
    EXPECT_EQ(guests.MaterialDefaultGuests()[0]->Name(), "Red");
    // The colour text has no alpha part, and the loaded colour is fully opaque.
    EXPECT_EQ(guests.MaterialDefaultGuests()[0]->Color(), Engine::Color(1, 0, 0, 1));
    // Called again after loading, since the working list does not follow the default list by
    // itself.
    guests.CopyList();
    ASSERT_EQ(guests.MaterialGuests().size(), 2u);
    guests.MaterialGuests().pop_back();  // the gym consumes its own list; the materials are shared
    EXPECT_EQ(guests.MaterialDefaultGuests().size(), 2u);
    // Compares the pointers, not the contents: both lists refer to the same material object, so a
    // change to its colour through one list shows in the other.
    EXPECT_EQ(guests.MaterialGuests()[0], guests.MaterialDefaultGuests()[0]);
}

// The water machine's live bottle count is kept in the loaded asset: every
// holder of the address sees it, also one created later in the run (the next
// game scene's managers, the next gym visit).
TEST_F(SettingsTest, BottleCountIsSharedByTheHoldersOfTheAsset) {
    // Set before the first reference is made, so that the address is looked up under this folder.
    Engine::Application::SetContentPath("content");
    // Stays alive for the whole test and keeps a hold on the asset while the others come and go.
    SettingsAssetRef<Jolvek::MetaConfig> manager("Settings/MetaConfig");
    {
        // A second reference to the same address, limited to the inner block. It is gone before
        // the count is read again, so the change cannot be living in the reference itself.
        SettingsAssetRef<Jolvek::MetaConfig> gym("Settings/MetaConfig");
        // Both references must lead to an asset before either is followed; a failure here ends the
        // test.
        ASSERT_TRUE(manager && gym);
        gym->SetBottleMachineStart(gym->BottleMachineStart() + 5);
    }
    EXPECT_EQ(manager->BottleMachineStart(), 7.0f);  // the shipped 2, plus 5
    // Created only after the change. A reference that read the file again would see 2 here and not
    // 7.
    SettingsAssetRef<Jolvek::MetaConfig> later("Settings/MetaConfig");
    ASSERT_TRUE(later);
    // The same object, not an equal copy, so later writes through either reference are seen by
    // both.
    EXPECT_EQ(later.Get(), manager.Get());
    EXPECT_EQ(later->BottleMachineStart(), 7.0f);
}
