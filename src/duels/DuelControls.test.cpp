// The duel controls: the power gate's sectors and swing, the aiming ring's
// strength and sweeps, and the duel panel's health bars.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "core/flow/FlowTestScene.h"
#include "core/saves/Saves.h"
#include "duels/AimController.h"
#include "duels/FightGate.h"
#include "duels/FightJolvekPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/UiTestScene.h"

using Modules::Saves::Saves;

namespace {

// Holds the numbers of one gate stop as OnStopGate delivered them; straight takes the third
// argument, which the duel receives as straightInpact.
struct Blow {
    float damage;
    int impact, straight, praise;
};

// The fixture listens to the gate it builds, so a test reads the number of stops and the last blow
// from the members below. Each test runs on a fresh fixture, so the counter starts at zero.
class DuelControlsTest : public Jolvo::Testing::FlowTestScene {
protected:
    // Markers at 40, 10, -20 and -61 degrees over rows with damages 5, 10, 20 and 8;
    // the third row adds 10 on easy levels and has impact 1, strength 2, praise 1.
    FightGate& MakeGate(size_t rows = 4, bool showOnStart = false) {
        // Arrow, texts, markers and rows are all in place before EndConstruction, so the gate is
        // complete by the first frame a test steps.
        Engine::Runtime::BeginConstruction();
        auto* root = Engine::GameObject::Create("Gate");
        auto& gate = root->AddComponent<FightGate>();
        gate._showOnStart = showOnStart;
        gate._speed = 0.5f;
        gate._rootArrow = &Engine::GameObject::CreateChild("Arrow", root->GetTransform())->GetTransform();
        gate._textCurrent =
            &Engine::GameObject::CreateChild("Value", root->GetTransform())->AddComponent<Engine::Text>();
        gate._menuSubGame = Engine::GameObject::CreateChild("Menu", root->GetTransform());
        const float markers[] = {40.0f, 10.0f, -20.0f, -61.0f};
        const InfoLineGate lines[] = {{{}, 5, 0, 0, 0, 0, {}},
                                      {{}, 10, 0, 0, 0, 0, {}},
                                      {{}, 20, 1, 2, 10, 1, Engine::LocalizedString("Great")},
                                      {{}, 8, 0, 0, 0, 0, {}}};
        // Row i belongs to marker i, so a smaller rows value leaves the last markers without a
        // row: rows = 2 covers only the markers at 40 and 10 degrees.
        for (int i = 0; i < 4; ++i) {
            auto& marker = Engine::GameObject::CreateChild("Marker", root->GetTransform())->GetTransform();
            marker.SetLocalEulerAngles({0.0f, 0.0f, markers[i]});
            gate.angleMarkers.push_back(&marker);
            if (size_t(i) < rows) gate.InfoLine.push_back(lines[i]);
        }
        Engine::Runtime::EndConstruction();
        // Only the latest blow and text are kept. The counter shows that a stop came at all, which
        // the numbers cannot when two picks in a row give the same damage.
        _stop = gate.OnStopGate.Subscribe([this](float d, int i, int s, int p, std::string text) {
            ++_stops;
            _blow = Blow{d, i, s, p};
            _praiseText = text;
        });
        return gate;
    }
    // The health passed here is the panel's first value, which makes it the full health as well as
    // the current one.
    FightJolvekPanel& MakePanel(int enemyHealth) {
        Engine::Runtime::BeginConstruction();
        auto& panel = Engine::GameObject::Create("Panel")->AddComponent<FightJolvekPanel>();
        Engine::Runtime::EndConstruction();
        panel.UpdateEnemyFightHp(enemyHealth);
        return panel;
    }
    void SetArrow(FightGate& gate, float angle) { gate._rootArrow->SetLocalEulerAngles({0.0f, 0.0f, angle}); }
    // Taps the gate and lets the blink run.
    void Pick(FightGate& gate, float angle) {
        // The arrow is placed by hand, not by the swing. After 0.8 seconds the stop event has
        // arrived, so callers may read _blow straight afterwards.
        SetArrow(gate, angle);
        gate.OnClickStopArrow();
        StepSeconds(0.8f);
    }

    int _stops = 0;
    Blow _blow{};
    std::string _praiseText;
    Engine::Subscription _stop;
};

TEST_F(DuelControlsTest, GateSectorUnderTheArrow) {
    // With no completed level stored the duel is on level 1, inside the easy range that ends at 3.
    WriteAsset("Settings/GameSettings", R"({"_maxLevelEasyBoss": 3})");
    CreateSettingsManager();
    // The gate is handed no panel, yet its shown values scale with the 200 health set here.
    MakePanel(200);
    FightGate& gate = MakeGate();
    StepFrame();
    // angle, shown value (nullopt: none), the blow's damage
    const std::tuple<float, std::optional<int>, float> cases[] = {
        {55.0f, 10, 5.0f},                                 // 200 x 5%
        {40.0f, 20, 10.0f},                                // on a marker counts as below it
        {0.0f, 60, 30.0f},                                 // easy level: 200 x (20 + 10)%
        {-45.0f, 16, 8.0f}, {-61.0f, std::nullopt, 8.0f},  // below every marker: the last pick stays
    };
    // The shown value is in points of the opponent's health while the blow carries the percentage,
    // so with 200 health each shown value is twice its damage. The order of the cases matters: -61
    // degrees expects 8 only because the pick at -45 came just before it.
    for (const auto& [angle, shown, damage] : cases) {
        SCOPED_TRACE(angle);
        int value = -1;
        EXPECT_EQ(gate.ShownValue(angle, value), shown.has_value());
        if (shown) {
            EXPECT_EQ(value, *shown);
        }
        Pick(gate, angle);
        EXPECT_FLOAT_EQ(_blow.damage, damage);
    }
    // Five picks give five stops, so the pick below every marker still reports a blow.
    EXPECT_EQ(_stops, 5);
    // Picks the third row again to check that impact, strength, praise and text travel with the
    // damage; the pick before it left zeros.
    Pick(gate, 0.0f);
    EXPECT_EQ(_blow.impact, 1);
    EXPECT_EQ(_blow.straight, 2);
    EXPECT_EQ(_blow.praise, 1);
    EXPECT_EQ(_praiseText, "Great");

    // The same gate drops from 60 to 40 (200 x 20%) without being rebuilt, so the level must not
    // be cached when the gate is set up.
    Saves::LevelComplete().SetValue(3);  // level 4 is no longer easy
    int value = 0;
    ASSERT_TRUE(gate.ShownValue(0.0f, value));
    EXPECT_EQ(value, 40);
    Pick(gate, 0.0f);
    EXPECT_FLOAT_EQ(_blow.damage, 20.0f);
    Saves::LevelComplete().SetValue(0);
    // Level 1 would bring the extra 10 back, but the gate's own flag turns it off, so 40 is
    // expected and not 60.
    gate._isEasyLevel = false;
    ASSERT_TRUE(gate.ShownValue(0.0f, value));
    EXPECT_EQ(value, 40);
}

TEST_F(DuelControlsTest, GateInTheArenaAndWithoutRows) {
    FightJolvekPanel& panel = MakePanel(100);
    FightGate& gate = MakeGate(2);
    gate._fightMinigameJolvekPanel = &panel;
    gate.InitGate(12.0f);
    // In the arena the row's two factors multiply the base given to InitGate: 12 x 1.5 x 2 = 36.
    // The panel's 100 health plays no part in it.
    gate.InfoLine[1].Damage = 1.5f;
    gate.InfoLine[1].OtherDamage = 2.0f;
    StepFrame();
    int value = 0;
    ASSERT_TRUE(gate.ShownValue(20.0f, value));
    EXPECT_EQ(value, 36);
    Pick(gate, 20.0f);
    // The blow carries only the product of the factors, 1.5 x 2 = 3, without the base of 12.
    EXPECT_FLOAT_EQ(_blow.damage, 3.0f);
    EXPECT_FALSE(gate.ShownValue(0.0f, value));  // a marker without a row shows nothing
    Pick(gate, 0.0f);
    // A marker without a row delivers 10 with no impact, not the 3 of the pick before. An angle
    // below every marker behaves differently and keeps the last pick.
    EXPECT_FLOAT_EQ(_blow.damage, 10.0f);
    EXPECT_EQ(_blow.impact, 0);
}

TEST_F(DuelControlsTest, GateTapIsHandledOnceAndTheSwingResumes) {
    FightGate& gate = MakeGate(4, true);
    StepFrames(30);  // half a second at speed 0.5: a quarter of the way down
    EXPECT_EQ(gate.GetArrowState(), ArrowState::Right);
    EXPECT_LT(gate.ArrowAngle(), 60.0f);
    // The first tap stops the swing; if the second started another pick, _stops would reach 2.
    gate.OnClickStopArrow();
    gate.OnClickStopArrow();  // while the pick runs
    EXPECT_FALSE(gate.IsSwinging());
    float stoppedAt = gate.TimeCor();
    StepSeconds(0.8f);
    EXPECT_EQ(_stops, 1);
    EXPECT_FALSE(gate._menuSubGame->ActiveSelf());  // hidden after the pick

    gate.OnBonusGateMenu();  // the next turn resumes where the arrow stopped, in its direction
    EXPECT_TRUE(gate._menuSubGame->ActiveSelf());
    StepFrame();
    EXPECT_EQ(gate.GetArrowState(), ArrowState::Right);
    // The comparison allows more than the stopped time because the frame just stepped may already
    // have moved the arrow on.
    EXPECT_GE(gate.TimeCor(), stoppedAt);
    gate.OnBonusGateMenu();  // a new turn while swinging restarts the one swing
    StepFrames(2);
    EXPECT_EQ(gate.GetArrowState(), ArrowState::Right);

    gate.GetGameObject().SetActive(false);
    gate.GetGameObject().SetActive(true);  // enabling resets the direction only
    EXPECT_EQ(gate.GetArrowState(), ArrowState::None);
}

TEST_F(DuelControlsTest, AimStrengthByDistanceToTheRing) {
    Engine::Runtime::BeginConstruction();
    auto& aim = Engine::GameObject::Create("Aim")->AddComponent<AimController>();
    aim._activateOnStart = false;
    Engine::Runtime::EndConstruction();
    // distance, damage, impact, punchStraight
    const std::tuple<float, float, int, int> cases[] = {{15.0f, 0.7f, 1, 1},
                                                        {5.0f, 0.9f, 1, 2},
                                                        {30.0f, 0.4f, 0, 0},
                                                        {60.0f, 0.0f, 0, 0},
                                                        {0.0f, 1.0f, 1, 2}};
    // The damages fit 1 - distance / 50, held at 0 or above: 15 gives 0.7, 30 gives 0.4, and 60
    // would give -0.2 and becomes 0. Impact is already 1 at 0.7, while a strength of 2 appears
    // only at the closer distances.
    for (const auto& [distance, damage, impact, straight] : cases) {
        SCOPED_TRACE(distance);
        AimController::Shot shot = aim.ShotAt(distance);
        EXPECT_NEAR(shot.damage, damage, 1e-5f);
        EXPECT_EQ(shot.impact, impact);
        EXPECT_EQ(shot.punchStraight, straight);
    }
    // Distance 15 gives 0.7, which lies above 0.6 and so is raised to 1.
    aim._maxDamageThreshold = 0.6f;  // above it a shot counts as full strength
    EXPECT_FLOAT_EQ(aim.ShotAt(15.0f).damage, 1.0f);
    aim._distanceFight = {10.0f, 10.0f};  // an empty range gives full strength instead of a division by zero
    EXPECT_FLOAT_EQ(aim.ShotAt(5.0f).damage, 1.0f);
}

TEST_F(DuelControlsTest, AimSweepsOnTapsAndIgnoresASecondAim) {
    Engine::Runtime::BeginConstruction();
    auto& canvas = Engine::Testing::MakeCanvas();
    auto& area = Engine::Testing::MakeRect("Area", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400.0f, 800.0f});
    auto& cross = Engine::Testing::MakeRect("Cross", area, {0.0f, 0.0f}, {0.0f, 0.0f}, {}, {10.0f, 10.0f});
    // The ring sits in the middle of the 400 x 800 area. A corner is about 447 away from it, so
    // the range of 1000 set below covers every place the cross can stop inside the area.
    auto& ring =
        Engine::Testing::MakeRect("Ring", area, {0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 400.0f}, {10.0f, 10.0f});
    auto& aim = Engine::GameObject::Create("Aim")->AddComponent<AimController>();
    aim._activateOnStart = false;
    aim._canvasRect = &area;
    aim._aimTransform = &cross;
    aim._ringTransform = &ring;
    aim._distanceFight = {0.0f, 1000.0f};
    Engine::Runtime::EndConstruction();
    int shots = 0;
    // Declared after shots, so it is destroyed before the counter its handler refers to.
    auto sub = aim.OnStopAim.Subscribe([&](float, int, int, int, std::string) { ++shots; });
    StepFrame();
    Engine::Testing::Tap(Driver(), {10.0f, 10.0f});  // no aim yet: ignored
    EXPECT_EQ(aim.GetAimFightState(), AimFightState::None);
    aim.OnPlayAim();
    EXPECT_EQ(aim.GetAimFightState(), AimFightState::Horizontal);
    StepFrames(20);
    // Twenty frames have moved the cross along its sweep, so a restart by the second OnPlayAim
    // would show up as a different x.
    float x = cross.AnchoredPosition().x;
    aim.OnPlayAim();  // an aim while one runs is ignored
    EXPECT_EQ(aim.GetAimFightState(), AimFightState::Horizontal);
    EXPECT_FLOAT_EQ(cross.AnchoredPosition().x, x);
    // The first tap ends the horizontal sweep and starts the vertical one; the second tap ends the
    // aim and fires OnStopAim once.
    Engine::Testing::Tap(Driver(), {10.0f, 10.0f});
    EXPECT_EQ(aim.GetAimFightState(), AimFightState::Vertical);
    float y = cross.AnchoredPosition().y;
    StepFrames(10);
    EXPECT_LT(cross.AnchoredPosition().y, y);  // the second sweep moves down from the top
    Engine::Testing::Tap(Driver(), {10.0f, 10.0f});
    EXPECT_EQ(aim.GetAimFightState(), AimFightState::None);
    EXPECT_EQ(shots, 1);
    StepSeconds(0.6f);
    EXPECT_FALSE(cross.GetGameObject().ActiveSelf());  // hidden after _durationStop
}

TEST_F(DuelControlsTest, PanelBarsAreSharesOfTheFirstHealth) {
    Engine::Runtime::BeginConstruction();
    auto& panel = Engine::GameObject::Create("Panel")->AddComponent<FightJolvekPanel>();
    auto& bar = Engine::GameObject::CreateChild("Bar", panel.GetTransform())->AddComponent<Engine::Image>();
    auto& label = Engine::GameObject::CreateChild("Hp", panel.GetTransform())->AddComponent<Engine::Text>();
    panel._slicedFaildeImageEnemy = &bar;
    panel._enemyHp = &label;
    // The bar starts full so that its eased drop to 50 / 200 = 0.25 can be caught on the way:
    // between the two after 0.35 seconds, arrived after 0.85.
    bar.SetFillAmount(1.0f);
    Engine::Runtime::EndConstruction();
    EXPECT_EQ(FightJolvekPanel::Instance(), &panel);
    panel.UpdateEnemyFightHp(200);
    // Only the first call sets the full health, so GetXpEnemy stays at 200 while the label follows
    // the current 50.
    panel.UpdateEnemyFightHp(50);
    EXPECT_EQ(panel.GetXpEnemy(), 200);
    EXPECT_EQ(label.GetText(), "50");
    StepSeconds(0.35f);
    EXPECT_GT(bar.FillAmount(), 0.25f);
    EXPECT_LT(bar.FillAmount(), 1.0f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.25f);

    auto& zero = Engine::GameObject::CreateChild("Zero", panel.GetTransform())->AddComponent<Engine::Image>();
    // Starting at 1 makes the final 0 prove that the bar was updated. With a full value of 0 the
    // share would be 0 / 0, which must not reach the fill.
    zero.SetFillAmount(1.0f);
    panel._slicedFaildeImagePlayer = &zero;
    panel.UpdatePlayerFightHp(0);  // a full value of 0 shows an empty bar
    panel.UpdatePlayerFightHp(0);
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(zero.FillAmount(), 0.0f);

    // A frame is stepped before the check so that the destruction has taken effect; Instance must
    // not go on pointing at a destroyed panel.
    Engine::Object::Destroy(&panel.GetGameObject());
    StepFrame();
    EXPECT_EQ(FightJolvekPanel::Instance(), nullptr);
}

}  // namespace
