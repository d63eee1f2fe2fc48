// The gameplay panel switches its widgets on the hub's events and writes a
// "hud" line for each widget it shows or hides; its beam arrow turns with the
// character's tilt on the beam, the beam's limit and the arrow's offset
// setting the arrow's range on either side.
#include "core/flow/GamePlayLogic.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/flow/GameEvents.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "runner/PlayerHandler.h"
#include "runner/RunnerTestScene.h"

namespace {

// Builds a panel with four widgets and a character whose model root can be tilted. Only the gauge
// starts out active.
class GamePlayLogicTest : public Jolvo::Testing::RunnerTestScene {
protected:
    void SetUp() override {
        RunnerTestScene::SetUp();
        // The beam limit of 20 degrees is what the arrow angles expected below are scaled against.
        Manager(R"({"_angleBeam": 20})");
        auto* player = Engine::GameObject::Create("Player");
        playerRoot = &Engine::GameObject::CreateChild("Model", player->GetTransform())->GetTransform();
        handler = &player->AddComponent<PlayerHandler>();
        handler->SetRootPlayer(playerRoot);
        panel = Engine::GameObject::Create("GamePlayPanel");
        logic = &panel->AddComponent<GamePlayLogic>();
        gauge = &Child("AssGrow").AddComponent<AssGrowUI>();
        beam = &Child("BeamArrow").AddComponent<BeamLogic>();
        beam->_settings.SetReference(Engine::AssetReference("Settings/PlayerSettings"));
        beam->_rootArrow =
            &Engine::GameObject::CreateChild("Arrow", beam->GetGameObject().GetTransform())->GetTransform();
        // Switched off before the first frame, so the beam start event is what shows it.
        beam->GetGameObject().SetActive(false);
        tap = &Child("TapGrow");
        tap->SetActive(false);
        burger = &Child("BurgerPurple");
        burger->SetActive(false);
        logic->_assGrowUI = gauge;
        logic->_beamLogic = beam;
        logic->_tapGrowUI = tap;
        logic->_burgerPurple = burger;
        // This frame runs the panel's Start; without it no handler would be subscribed. The trace
        // is cleared afterwards so that tests see only their own lines.
        StepFrame();
        Driver().ClearTrace();
    }
    Engine::GameObject& Child(const char* name) {
        return *Engine::GameObject::CreateChild(name, panel->GetTransform());
    }
    // The tilt as the beam state sets it: the root's rotation about z.
    void Tilt(float angle) {
        playerRoot->SetRotation(Engine::Quaternion::Euler(Engine::Vector3(0.0f, 0.0f, angle)));
    }
    float ArrowAngle() const { return beam->_rootArrow->EulerAngles().z; }
    // Lists names in the fixed order gauge, beam, tap, burger, which the expected lists must
    // follow. ActiveSelf ignores the parents, so hiding the panel does not by itself empty the
    // list.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Engine::GameObject* go : {&gauge->GetGameObject(), &beam->GetGameObject(), tap, burger})
            if (go->ActiveSelf()) shown.push_back(go->Name());
        return shown;
    }
    // Turns each trace entry into text such as "TapGrow on", in the order written.
    std::vector<std::string> HudLines() {
        std::vector<std::string> lines;
        for (const auto& line : Driver().TraceOf("hud"))
            lines.push_back(line["widget"].get<std::string>() + (line["shown"].get<bool>() ? " on" : " off"));
        return lines;
    }

    Engine::Transform* playerRoot = nullptr;
    PlayerHandler* handler = nullptr;
    Engine::GameObject* panel = nullptr;
    GamePlayLogic* logic = nullptr;
    AssGrowUI* gauge = nullptr;
    BeamLogic* beam = nullptr;
    Engine::GameObject* tap = nullptr;
    Engine::GameObject* burger = nullptr;
};

TEST_F(GamePlayLogicTest, TheHubsEventsSwitchTheWidgets) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void()> raise;
        Names shown, lines;
    };
    // The cases run in sequence on one panel, and each starts from the widgets the last one left.
    // The notification object therefore stays listed until the panel is hidden. "finish again"
    // expects no line because the gauge is already off, and "panel hidden" expects the burger's
    // own switch to be turned off by OnDisable.
    const std::vector<Case> cases = {
        {"beam start",
         [&] { GameEvents::OnBeamStart.Invoke(handler); },
         {"AssGrow", "BeamArrow"},
         {"BeamArrow on"}},
        {"beam stop", [] { GameEvents::OnBeamStop.Invoke(); }, {"AssGrow"}, {"BeamArrow off"}},
        {"notification",
         [] { GameEvents::OnNotification.Invoke(); },
         {"AssGrow", "BurgerPurple"},
         {"BurgerPurple on"}},
        {"finish taps",
         [] { GameEvents::OnFinishTapStart.Invoke(); },
         {"TapGrow", "BurgerPurple"},
         {"AssGrow off", "TapGrow on"}},
        {"taps end", [] { GameEvents::OnFinishTapStop.Invoke(); }, {"BurgerPurple"}, {"TapGrow off"}},
        {"finish again", [] { GameEvents::OnFinishGame.Invoke(); }, {"BurgerPurple"}, {}},
        {"panel hidden", [&] { panel->SetActive(false); }, {}, {"BurgerPurple off"}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the lines compared belong to this event alone.
        Driver().ClearTrace();
        c.raise();
        EXPECT_EQ(Shown(), c.shown) << c.what;
        EXPECT_EQ(HudLines(), c.lines) << c.what;
    }
}

// Here the gauge is still shown when the finish comes, unlike in the sequence above.
TEST_F(GamePlayLogicTest, TheFinishHidesTheGauge) {
    GameEvents::OnFinishGame.Invoke();
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

TEST_F(GamePlayLogicTest, TheBeamArrowFollowsTheTiltOnEitherSide) {
    // Shows the arrow and gives it the character whose tilt it follows.
    GameEvents::OnBeamStart.Invoke(handler);
    struct Case {
        float tilt;
        Engine::Vector3 offset;
        float arrow;
    };
    // With a z offset of -9 the arrow turns 2.95 degrees per degree of tilt: 10 gives 29.5 and 15
    // gives 44.25. With {5, 5, 0} it turns 2.5, so 10 gives 25. Euler angles read from 0 to 360,
    // so a tilt of -10 shows as 360 - 29.5 = 330.5.
    const std::vector<Case> cases = {
        {10.0f, {0, 0, -9}, 29.5f},  {-10.0f, {0, 0, -9}, 330.5f},  {0.0f, {0, 0, -9}, 0.0f},
        {15.0f, {0, 0, -9}, 44.25f}, {-15.0f, {0, 0, -9}, 315.75f}, {10.0f, {5, 5, 0}, 25.0f},
        {-10.0f, {5, 5, 0}, 335.0f},
    };
    for (const Case& c : cases) {
        // Offset and tilt are set before the frame, as the arrow is updated during it.
        beam->_offsetArrow = c.offset;
        Tilt(c.tilt);
        StepFrame();
        EXPECT_NEAR(ArrowAngle(), c.arrow, 1e-3f) << c.tilt;
    }
}

TEST_F(GamePlayLogicTest, WithoutTheCharacterTheBeamArrowStays) {
    // Activated directly, not by the beam start event, so the arrow was given no character and
    // must ignore the tilt.
    beam->GetGameObject().SetActive(true);
    Tilt(10.0f);
    StepFrame();
    EXPECT_NEAR(ArrowAngle(), 0.0f, 1e-4f);
}

TEST_F(GamePlayLogicTest, ALaterBeamLevelsTheCharacterBeforeItsArrowFollows) {
    Tilt(10.0f);
    GameEvents::OnBeamStart.Invoke(handler);  // the first beam: nothing is levelled
    StepFrame();
    EXPECT_NEAR(ArrowAngle(), 29.5f, 1e-3f);
    // Stopping only hides the arrow and does not make it forget the character, which is what sets
    // the second start apart from the first.
    GameEvents::OnBeamStop.Invoke();
    GameEvents::OnBeamStart.Invoke(handler);  // the arrow still holds the character: the root is levelled
    // Checked without a frame in between: the levelling happens during the event itself.
    EXPECT_NEAR(playerRoot->EulerAngles().z, 0.0f, 1e-4f);
    EXPECT_EQ(beam->Handler(), handler);
}

}  // namespace
