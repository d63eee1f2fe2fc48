#include <gtest/gtest.h>

#include <filesystem>

#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "core/settings/AssGrowSettings.h"
#include "core/settings/CameraStateSettings.h"
#include "core/settings/FightJolvekSettings.h"
#include "core/settings/GameCameraSettings.h"
#include "core/settings/GameSettings.h"
#include "core/settings/NameEnemy.h"
#include "core/settings/ObstacleDroneSettings.h"
#include "core/settings/ObstacleGirlsSettings.h"
#include "core/settings/PlayerSettings.h"
#include "core/settings/PraiseSettings.h"
#include "core/settings/TouchSettings.h"
#include "core/settings/VibrationConfig.h"
#include "engine/assets/SettingsLoader.h"
#include "engine/device/Haptics.h"

using Modules::Saves::Saves;

namespace {
class SettingsTest : public Modules::Saves::SavesTestStore {};
}  // namespace

TEST(SettingsRecords, FreshRecordsHoldTheirFallbacks) {
    struct Row {
        const char* field;
        double actual;
        double expected;
    };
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
    };
    for (const Row& r : rows) EXPECT_NEAR(r.actual, r.expected, 1e-6) << r.field;
    EXPECT_FLOAT_EQ(Jolvek::FightJolvekSettings()._percentUpEnemy.x, 0.1f);
    EXPECT_FLOAT_EQ(Jolvek::FightJolvekSettings()._percentUpEnemy.y, 0.2f);
    EXPECT_FLOAT_EQ(Jolvek::ObstacleGirlsSettings().Duration(), 5.0f);
    EXPECT_EQ(VibrationConfig().vibroTypeAndroid, Engine::HapticTypes::Selection);
    EXPECT_EQ(CameraStateSettings().statePosition, PlayerStates::None);
}

TEST_F(SettingsTest, EasierVariantsFollowTheSwitchesAtEveryRead) {
    Jolvek::PlayerSettings p;
    Saves::EasierPole().SetValue(true);
    EXPECT_FLOAT_EQ(p.AngleBeam(), 55.0f);
    EXPECT_FLOAT_EQ(p.SpeedAngleSideBeam(), 1.0f);
    Saves::EasierPole().SetValue(false);
    EXPECT_FLOAT_EQ(p.AngleBeam(), 50.0f);
    EXPECT_FLOAT_EQ(p.SpeedAngleSideBeam(), 8.0f);
    p._jumpAssist = 1.0f;
    p._jumpAssistEasier = 2.0f;
    EXPECT_FLOAT_EQ(p.JumpAssist(), 1.0f);
    Saves::EasierTrampoline().SetValue(true);
    EXPECT_FLOAT_EQ(p.JumpAssist(), 2.0f);
    p._sidePullBeam = Engine::AnimationCurve::Linear(0, 0, 10, 1);
    p._sidePullBeamEasy = Engine::AnimationCurve::Linear(0, 0, 10, 2);
    Saves::EasierPole().SetValue(true);
    EXPECT_FLOAT_EQ(p.SidePullBeam(5.0f), 1.0f);
}

TEST(SettingsRecords, BodySizeCurves) {
    Jolvek::AssGrowSettings a;
    a._thinSizeClamp = {0.2f, 0.8f};
    EXPECT_FLOAT_EQ(a.ClampThinSize(0.1f), 0.2f);
    EXPECT_FLOAT_EQ(a.ClampThinSize(0.9f), 0.8f);
    EXPECT_FLOAT_EQ(a.ClampThinSize(0.5f), 0.5f);
    a._assLengthJolvo = {1.0f, 3.0f};
    EXPECT_FLOAT_EQ(a.AssLengthAt(10.0f), 1.0f);  // no size curve: size at 30 is 0, the lower end
    a._assSizeAtHealth = Engine::AnimationCurve::Linear(-10, 0, 40, 50);
    EXPECT_FLOAT_EQ(a.AssLengthAt(40.0f), 3.0f);  // larger than at 30: the upper length
    EXPECT_FLOAT_EQ(a.AssLengthAt(5.0f), 1.0f + 2.0f * 15.0f / 40.0f);
    EXPECT_FLOAT_EQ(a.ClampMinSize(-100.0f), a.SizeAt(-3.0f));
}

TEST(SettingsRecords, NamesPraisesAndCameraBlends) {
    EXPECT_EQ(NameEnemy().GetName(), "ENEMY");
    NameEnemy one;
    one._nameEnemy = {"Bob"};
    EXPECT_EQ(one.GetName(), "Bob");

    PraiseSettings p;
    p.ShiftArrayElements();  // empty: nothing
    p._praiseText = {Engine::LocalizedString("A"), Engine::LocalizedString("B"),
                     Engine::LocalizedString("C")};
    p.ShiftArrayElements();
    EXPECT_EQ(p.PraiseText()[0].Term(), "B");
    EXPECT_EQ(p.PraiseText()[2].Term(), "A");

    CameraStateSettings from, to, target;
    from.pan = 1;
    to.pan = 3;
    to.trackedObjectOffset = Engine::Vector3(2, 4, 6);
    target.statePosition = PlayerStates::DeadState;
    CameraStateSettings::LerpValues(target, from, to, 1.5f);
    EXPECT_FLOAT_EQ(target.pan, 3);
    EXPECT_FLOAT_EQ(target.trackedObjectOffset.z, 6);
    CameraStateSettings::LerpValues(target, from, to, -1.0f);
    EXPECT_FLOAT_EQ(target.pan, 1);
    CameraStateSettings::LerpValues(target, from, to, 0.5f);
    EXPECT_FLOAT_EQ(target.pan, 2);
    EXPECT_EQ(target.statePosition, PlayerStates::DeadState);
    CameraStateSettings::CopyValues(target, to);
    EXPECT_FLOAT_EQ(target.trackedObjectOffset.y, 4);
    EXPECT_EQ(target.statePosition, PlayerStates::DeadState);
}

TEST_F(SettingsTest, VibrateHonoursSettingAndSharedCoolDown) {
    Engine::Haptics::Clear();
    VibrationConfig v;
    v.Init(Engine::HapticTypes::HeavyImpact, 0.5f);
    v.Vibrate();
    v.Vibrate();  // within the delay
    EXPECT_EQ(Engine::Haptics::Played().size(), 1u);
    StepSeconds(0.6f);
    v.Vibrate();
    EXPECT_EQ(Engine::Haptics::Played().size(), 2u);
    Saves::VibrationSetting().SetValue(0);
    StepSeconds(1.0f);
    v.Vibrate();
    EXPECT_EQ(Engine::Haptics::Played().size(), 2u);
    EXPECT_EQ(Engine::Haptics::Played().back(), Engine::HapticTypes::HeavyImpact);
}

TEST(SettingsRecords, LoadsContentJsonOverFallbacks) {
    Jolvek::PlayerSettings p;
    auto report = Engine::SettingsLoader::LoadText(
        R"({"_speedForward": 7.5, "_maxXP": 12, "_vibrationConfigRun": "Settings/Vibration/Run",
            "_sidePullBeam": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}})",
        "PlayerSettings.json", p);
    EXPECT_TRUE(report.Loaded());
    EXPECT_FLOAT_EQ(p._speedForward, 7.5f);
    EXPECT_EQ(p.MaxXP(), 12);
    EXPECT_EQ(p._minXP, -2);
    EXPECT_EQ(p._vibrationConfigRun.Reference().Address(), "Settings/Vibration/Run");
}

// Every shipped settings file loads into its record with no error or warning.
TEST(SettingsRecords, ShippedContentLoadsCleanly) {
    const std::string dir = "content/assets/Settings/";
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
    ASSERT_NE(player.VibrationConfigRun(), nullptr);
    EXPECT_EQ(player.VibrationConfigRun()->vibroTypeAndroid, Engine::HapticTypes::LightImpact);
    check(Jolvek::TouchSettings(), "TouchSettings");
    check(Jolvek::FightJolvekSettings(), "FightJolvekSettings");
    check(Jolvek::ObstacleDroneSettings(), "ObstacleDroneSettings");
    check(Jolvek::ObstacleGirlsSettings(), "ObstacleGirlsSettings");
    GameCameraSettings camera = check(GameCameraSettings(), "GameCameraSettings");
    EXPECT_EQ(camera.CameraState().size(), 24u);
    EXPECT_EQ(camera.CameraState()[2].statePosition, PlayerStates::PhysicsMovement);
    check(NameEnemy(), "NameEnemy");
    check(PraiseSettings(), "PraiseSettings");
    for (const char* v :
         {"HeavyImpact", "MediumImpact", "LightImpact", "Failure", "Success", "Selection", "Run"})
        check(VibrationConfig(), std::string("Vibration/") + v);
    int skins = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir + "AssGrow")) {
        auto grow = check(Jolvek::AssGrowSettings(), "AssGrow/" + entry.path().stem().string());
        EXPECT_GT(grow.SizeAt(30.0f), grow.SizeAt(0.0f)) << entry.path();
        ++skins;
    }
    EXPECT_GE(skins, 6);
}
