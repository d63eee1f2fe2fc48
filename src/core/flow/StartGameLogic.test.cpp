/*
 * Checks the badge strip and the tap that starts a level, using badge templates built in code.
 * SetUp registers the two templates, and Build then makes a panel with the logic and the tap
 * component and steps a frame so that the strip is drawn. The strip tests set the saves before
 * Build and read the result as a short string or as positions. The tap tests build in SetUp and
 * count OnGameStart while they touch, wait and raise events.
 */
#include "core/flow/StartGameLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/GameEvents.h"
#include "core/flow/TapToPlayStartGame.h"
#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "core/ui/LevelPanleInfo.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Templates.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

using Modules::Saves::Saves;

namespace {

// The addresses under which SetUp registers the templates and Build hands them to the logic.
constexpr const char* NUMBER = "Test/BadgeNumber";
constexpr const char* BOSS = "Test/BadgeAss";

// Makes a badge with every part the logic touches, apart from the text, which is optional.
Engine::GameObject* MakeBadge(Engine::Scene& scene, LevelPanelType type, bool withText) {
    auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>(
        type == LevelPanelType::Ass ? "Boss" : "Number", &scene);
    auto& info = root->AddComponent<LevelPanleInfo>();
    info.LevelPanelType = type;
    info.ImageLevel = &root->AddComponent<Engine::Image>();
    info.OnSprite = Engine::Sprite::Create("On", Engine::Rect(0, 0, 1, 1));
    info.OffSprite = Engine::Sprite::Create("Off", Engine::Rect(0, 0, 1, 1));
    // Starts unlit, so a lit badge in a test was lit by the logic.
    info.ImageLevel->SetSprite(info.OffSprite);
    info.Animator = &root->AddComponent<Engine::Animator>();
    info.Animator->SetRuntimeAnimatorController(
        Engine::Testing::OneStateController("Badge", {"Play", "Stop"}));
    // Boss badges come without a text, which also exercises the logic's check for a missing label.
    if (withText)
        info.TextLevel =
            &Engine::GameObject::CreateChild("Text", root->GetTransform())->AddComponent<Engine::Text>();
    info.LeftLine =
        &Engine::GameObject::CreateChild("Left", root->GetTransform())->AddComponent<Engine::Image>();
    info.RightLine =
        &Engine::GameObject::CreateChild("Right", root->GetTransform())->AddComponent<Engine::Image>();
    return root;
}

class StartScreen : public Modules::Saves::SavesTestStore {
protected:
    StartGameLogic* logic = nullptr;
    TapToPlayStartGame* tap = nullptr;

    void SetUp() override {
        SavesTestStore::SetUp();
        Engine::Templates::Register(
            NUMBER, [](Engine::Scene& s) { return MakeBadge(s, LevelPanelType::Number, true); });
        Engine::Templates::Register(
            BOSS, [](Engine::Scene& s) { return MakeBadge(s, LevelPanelType::Ass, false); });
    }
    // Undoes SetUp in reverse order, removing the templates before the base store is torn down.
    void TearDown() override {
        Engine::Templates::Unregister(NUMBER);
        Engine::Templates::Unregister(BOSS);
        SavesTestStore::TearDown();
    }
    // Start draws the strip during the frame stepped at the end, so levels won and the boss period
    // must be saved before this call.
    void Build() {
        Engine::Runtime::BeginConstruction();
        auto* panel = Engine::GameObject::CreateWith<Engine::RectTransform>("StartPanel");
        auto* anchor = Engine::GameObject::CreateChild("Levels", panel->GetTransform());
        logic = &panel->AddComponent<StartGameLogic>();
        // The references are filled in before that frame because Start uses them at once.
        logic->_pfLevelAss = BOSS;
        logic->_pfLevelNumber = NUMBER;
        logic->_anchorLevelPanel = dynamic_cast<Engine::RectTransform*>(&anchor->GetTransform());
        tap = &panel->AddComponent<TapToPlayStartGame>();
        tap->_startGameLogic = logic;
        Engine::Runtime::EndConstruction();
        StepFrame();
    }
    std::string Strip() {
        std::string out;
        for (auto& badge : logic->Badges()) {
            if (!out.empty()) out += ' ';
            bool boss = badge->LevelPanelType == LevelPanelType::Ass;
            // A boss badge has no TextLevel here, so its text must not be read.
            out += boss ? "B" : badge->TextLevel->GetText();
            if (badge->ImageLevel->GetSprite() == badge->OnSprite) out += '*';
            if (badge->Animator->GetTrigger("Play")) out += '!';
        }
        return out;
    }
};

TEST_F(StartScreen, StripForLevelsAndBossPeriods) {
    struct Case {
        int levelComplete;
        const char* period;
        const char* strip;  // B: boss badge, *: lit, !: plays "Play"
    };
    // With 5 levels won and period 3 the strip starts at 5 - 5 + 1 = 1, all six badges are lit,
    // and level 6 is both a boss and the next to play, hence "B*!". With 6 won and period 5 it
    // starts at 7, and the only boss is level 10.
    const std::vector<Case> cases = {
        {0, "period_3", "1*! 2 B 4 5 B"},    {5, "period_3", "1* 2* B* 4* 5* B*!"},
        {6, "period_3", "7*! 8 B 10 11 B"},  {6, "period_5", "7*! 8 9 B 11 12"},
        {3, "period_2", "1* B* 3* B*! 5 B"},
    };
    for (const auto& c : cases) {
        Saves::LevelComplete().SetValue(c.levelComplete);
        Saves::PeriodShowBoss().SetValue(c.period);
        Build();
        EXPECT_EQ(Strip(), c.strip) << c.levelComplete << " " << c.period;
        // Destroys the panel at once so that its event subscriptions do not last into the next
        // case.
        Engine::Object::DestroyImmediate(&logic->GetGameObject());
    }
}

TEST_F(StartScreen, BadgePositionsAndLines) {
    Saves::LevelComplete().SetValue(0);
    Saves::PeriodShowBoss().SetValue("period_3");
    Build();
    std::vector<float> xs;
    for (auto& badge : logic->Badges())
        xs.push_back(
            dynamic_cast<Engine::RectTransform&>(badge->GetGameObject().GetTransform()).AnchoredPosition().x);
    // 66 apart between ordinary badges; a boss badge stands 85 from both neighbours.
    EXPECT_EQ(xs, (std::vector<float>{-208, -142, -57, 28, 94, 179}));
    // Only right lines remain, on the first five badges, so six badges are joined by five lines.
    for (std::size_t i = 0; i < logic->Badges().size(); ++i) {
        auto& badge = logic->Badges()[i];
        EXPECT_FALSE(badge->LeftLine->GetGameObject().ActiveSelf());
        EXPECT_EQ(badge->RightLine->GetGameObject().ActiveSelf(), i != 5);
    }
}

// Covers the short time after the panel appears, or after the gym closes, in which touches are
// ignored.
class TapBlock : public StartScreen {
protected:
    // Counts level starts by the event itself, so a start that was raised twice would show.
    int started = 0;
    Engine::Subscription sub;
    void SetUp() override {
        StartScreen::SetUp();
        sub = GameEvents::OnGameStart.Subscribe([this] { ++started; });
        // Set before Build so that the character counts as ready from the panel's first frame.
        TapToPlayStartGame::SetCharacterReadyForTesting(true);
        Build();
    }
    void TearDown() override {
        // The override is static and would otherwise carry over into other tests.
        TapToPlayStartGame::SetCharacterReadyForTesting(std::nullopt);
        StartScreen::TearDown();
    }
    void Down() {
        Engine::PointerEventData e;
        tap->OnPointerDown(e);
    }
    void Up() {
        Engine::PointerEventData e;
        tap->OnPointerUp(e);
    }
};

// The press falls inside the block and the release after it. Nothing starts, so a touch counts by
// when it began; a fresh tap then works.
TEST_F(TapBlock, ATouchDuringTheBlockStartsNothing) {
    Down();
    StepSeconds(0.5f);
    Up();
    EXPECT_EQ(started, 0);
    Down();
    Up();
    EXPECT_EQ(started, 1);
}

// The first pair of taps shows that one level starts only once, the later taps that closing the
// gym brings the block back.
TEST_F(TapBlock, TwoQuickTapsStartOnceAndTheGymBlocksAgain) {
    StepSeconds(0.4f);
    Down();
    Up();
    Down();
    Up();
    EXPECT_EQ(started, 1);
    // Clears IsTapToPlaly, so the next tap can fail only because of the block that OnCloseMeta
    // renews.
    GameEvents::OnRestartGame.Invoke();  // the level ended: a tap may start again
    GameEvents::OnCloseMeta.Invoke();
    Down();
    Up();
    EXPECT_EQ(started, 1);
    // Waiting 0.4 s outlasts the block, and the same tap now starts the second level.
    StepSeconds(0.4f);
    Down();
    Up();
    EXPECT_EQ(started, 2);
}

// With instant start on, the press starts the level and the release adds nothing.
TEST_F(TapBlock, InstantStartStartsAtTheTouchAndNotBeforeTheCharacterIsReady) {
    // Gets past the opening block first, so the ignored tap below is due to the character not
    // being ready.
    StepSeconds(0.4f);
    Saves::InstantStart().SetValue(true);
    TapToPlayStartGame::SetCharacterReadyForTesting(false);
    Down();
    Up();
    EXPECT_EQ(started, 0);
    TapToPlayStartGame::SetCharacterReadyForTesting(true);
    Down();
    EXPECT_EQ(started, 1);
    // The release that ends the starting touch must not count as a second start.
    Up();
    EXPECT_EQ(started, 1);
}

}  // namespace
