// Praise pops up on the gameplay panel when the character earns it (here: a
// run of positive pickups reaching the praise threshold), unless the bar
// panel is shown.
#include "core/flow/PraisePopUpPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "runner/PlayerHandler.h"
#include "runner/PlayerPraise.h"
#include "runner/RunnerTestScene.h"

namespace {

using Engine::Vector3;

// Drives the panel through the real chain: pickups go into the PlayerHandler, PlayerPraise turns
// runs of them into praise events, and the panel answers those events.
class PraisePopUpPanelTest : public Jolvo::Testing::RunnerTestScene {
protected:
    // Builds the player and a fully wired panel but leaves _panelBar unset; a test that needs the
    // bar calls Bar().
    void SetUp() override {
        RunnerTestScene::SetUp();
        // Three positive pickups in a row earn one praise.
        Manager(R"({"_praiseBurger": 3})");
        WriteAsset("Settings/PraiseSettings", R"({"_praiseText": ["Wow", "Super", "Great"]})");
        auto* player = Engine::GameObject::Create("Player");
        handler = &player->AddComponent<PlayerHandler>();
        handler->Setup(std::make_unique<HealthSystem>(100.0f, -2.0f, 0.0f), nullptr);
        auto& praise = player->AddComponent<PlayerPraise>();
        praise.SetPraiseSettings(Engine::AssetReference("Settings/PraiseSettings"));
        praise.SetPositions(Vector3(0, 0, 1), Vector3(0, 0, 2), Vector3(0, 300, 3));

        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Praise");
        panel = &go->AddComponent<PraisePopUpPanel>();
        group = &go->AddComponent<Engine::CanvasGroup>();
        animator = &go->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Engine::Testing::OneStateController("Praise", {"play"}));
        text = &go->AddComponent<Engine::Text>();
        panel->_textPraise = text;
        panel->_animatorPraise = animator;
        // The object was created with a RectTransform, so the cast holds; a reference cast would
        // throw otherwise.
        panel->_rectTransformPraise = &dynamic_cast<Engine::RectTransform&>(go->GetTransform());
        panel->_canvasGroup = group;
        // Start subscribes the panel to the praise event, so a frame must pass before the first
        // pickup.
        StepFrame();
    }
    // Pickups of these sizes; the texts the panel showed meanwhile.
    std::vector<std::string> Eat(const std::vector<int>& pickups) {
        // Clears the trace first so that only praises from these pickups are returned. A dropped
        // praise writes no trace line and so does not appear.
        Driver().ClearTrace();
        for (int amount : pickups) handler->HealthUpate(amount);
        std::vector<std::string> texts;
        for (const auto& line : Driver().TraceOf("hud")) texts.push_back(line["text"].get<std::string>());
        return texts;
    }
    // The new bar is active, so praise is suppressed from this call until the test hides it.
    Engine::GameObject& Bar() {
        auto* bar = Engine::GameObject::Create("Bar");
        panel->_panelBar = bar;
        return *bar;
    }

    PlayerHandler* handler = nullptr;
    PraisePopUpPanel* panel = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Text* text = nullptr;
};

// The cases share one player, so the run of pickups and the place in the text list carry over from
// case to case.
TEST_F(PraisePopUpPanelTest, PraisePopsAtEachThreshold) {
    using Texts = std::vector<std::string>;
    struct Case {
        std::vector<int> pickups;
        Texts praised;
    };
    // The first two cases make a run of three and give "Wow". In the third the 0 breaks a run of
    // two and leaves a new run of two, which the single pickup after it completes for "Super". Six
    // more pickups give "Great" and then wrap round to "Wow".
    const std::vector<Case> cases = {
        {{1, 1}, {}},          {{1}, {"Wow"}},
        {{1, 1, 0, 1, 1}, {}},  // a pickup worth nothing starts the run again
        {{1}, {"Super"}},      {{1, 1, 1, 1, 1, 1}, {"Great", "Wow"}},
    };
    for (const Case& c : cases) {
        // A trigger left set by the case before would make a case without praise fail.
        animator->ResetTrigger("play");
        EXPECT_EQ(Eat(c.pickups), c.praised);
        EXPECT_EQ(animator->GetTrigger("play"), !c.praised.empty());
        if (!c.praised.empty()) {
            // When one case earns two praises, the label keeps the later one.
            EXPECT_EQ(text->GetText(), c.praised.back());
        }
    }
    // Without a bar panel the position is not applied.
    EXPECT_EQ(panel->_rectTransformPraise->AnchoredPosition3D(), Vector3(0, 0, 0));
}

TEST_F(PraisePopUpPanelTest, TheBarPanelSuppressesPraiseWhileItIsShown) {
    Engine::GameObject& bar = Bar();
    EXPECT_EQ(Eat({1, 1, 1}), std::vector<std::string>{});
    // The alpha is set in Update, so it changes only after a frame.
    StepFrame();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    bar.SetActive(false);
    StepFrame();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(Eat({1, 1, 1}), std::vector<std::string>{"Super"});  // the dropped praise used up "Wow"
    // With a bar panel set, even a hidden one, the pop-up moves; this is the third position given
    // in SetUp.
    EXPECT_EQ(panel->_rectTransformPraise->AnchoredPosition3D(), Vector3(0, 300, 3));
}

}  // namespace
