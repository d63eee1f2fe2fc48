// The body-size gauge: its value follows the character's health clamped to
// the gauge's range, the fill and the marker ease there from where they are,
// and the full-size sprite and flame light exactly at the top.
#include "core/flow/AssGrowUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "runner/PlayerHandler.h"
#include "runner/RunnerTestScene.h"

namespace {

using Engine::Vector2;

// Builds the gauge's object tree by hand and fills in the references a scene would set. The raw
// pointers refer to components owned by the scene.
class AssGrowUITest : public Jolvo::Testing::RunnerTestScene {
protected:
    void SetUp() override {
        RunnerTestScene::SetUp();
        Manager("{}");
        handler = &Engine::GameObject::Create("Player")->AddComponent<PlayerHandler>();
        auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>("AssGrow");
        gauge = &root->AddComponent<AssGrowUI>();
        fill = &Ui("Fill", *root).AddComponent<Engine::Image>();
        max = &Ui("Max", *root).AddComponent<Engine::Image>();
        marker = &dynamic_cast<Engine::RectTransform&>(Ui("Arrow", *root).GetTransform());
        fire = &Ui("Fire", *root).AddComponent<Engine::Animator>();
        // The controller has a single state, and the tests read a trigger after several frames to
        // see which one was set last.
        fire->SetRuntimeAnimatorController(Engine::Testing::OneStateController("Fire", {"Play", "Stop"}));
        defaultSprite = Engine::Sprite::Create("Off", Engine::Rect(0, 0, 10, 10));
        max->SetSprite(defaultSprite);
        gauge->_imageFill = fill;
        gauge->_imageAssMax = max;
        gauge->_arrowFill = marker;
        gauge->_assMaxOn = Engine::Sprite::Create("On", Engine::Rect(0, 0, 10, 10));
        gauge->_anchoredPositionMin = {-300.0f, 0.0f};
        gauge->_anchoredPositionMax = {300.0f, 60.0f};
        gauge->_animatorFire = fire;
    }
    // Parents with false so that the child keeps its local placement and does not hold on to its
    // world position.
    static Engine::GameObject& Ui(const char* name, Engine::GameObject& parent) {
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        go->GetTransform().SetParent(&parent.GetTransform(), false);
        return *go;
    }
    // The character at `health` (maximum 100, minimum -2), then the gauge set up on [0, 30].
    void SetUpAt(float health) {
        // The character's range is wider than the gauge's at both ends, so a test can push the
        // health past 30 and below 0 and see the clamping.
        handler->Setup(std::make_unique<HealthSystem>(100.0f, -2.0f, health), nullptr);
        gauge->Setup(0, 30, handler);
    }
    // The handler takes a change, not a new value, so the difference from the current weight is
    // passed. The cast drops fractions: use whole numbers.
    void HealthTo(float health) { handler->HealthUpate(int(health - handler->GetWeight())); }
    bool Lit() const { return max->GetSprite() == gauge->_assMaxOn; }

    PlayerHandler* handler = nullptr;
    AssGrowUI* gauge = nullptr;
    Engine::Image* fill = nullptr;
    Engine::Image* max = nullptr;
    Engine::RectTransform* marker = nullptr;
    Engine::Animator* fire = nullptr;
    Engine::SpritePtr defaultSprite;
};

TEST_F(AssGrowUITest, TheGaugeFollowsTheHealthClampedToItsRange) {
    SetUpAt(10.0f);
    // Checked before any frame is stepped, because Setup writes without easing. Health 10 of 30 is
    // a third: x = -300 + 600 / 3 = -100 and y = 60 / 3 = 20.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f / 3.0f);  // at once
    EXPECT_FLOAT_EQ(marker->AnchoredPosition().x, -100.0f);
    EXPECT_FLOAT_EQ(marker->AnchoredPosition().y, 20.0f);
    struct Case {
        float health, value, fill;
        Vector2 marker;
        bool lit, stopped;
    };
    // The rows run in order on one gauge, so each starts where the last one ended. For 12 the fill
    // is 12 / 30 = 0.4 and the marker x is -300 + 0.4 * 600 = -60. The last row is a rise and sets
    // no trigger; Stop is still set there from the falls before it.
    const std::vector<Case> cases = {
        {20.0f, 20.0f, 2.0f / 3.0f, {100.0f, 40.0f}, false, false},
        {30.0f, 30.0f, 1.0f, {300.0f, 60.0f}, true, false},  // exactly the top: sprite and flame
        {36.0f, 30.0f, 1.0f, {300.0f, 60.0f}, true, false},  // above the top: full
        {33.0f, 30.0f, 1.0f, {300.0f, 60.0f}, true, false},  // a drop that stays above: unchanged
        {12.0f, 12.0f, 0.4f, {-60.0f, 24.0f}, false, true},  // below: default sprite, flame stops
        {-2.0f, 0.0f, 0.0f, {-300.0f, 0.0f}, false, true},   // below the bottom: empty
        {3.0f, 3.0f, 0.1f, {-240.0f, 6.0f}, false, true},    // and up again by the rise
    };
    for (const Case& c : cases) {
        // Clears earlier lines, so the gauge line found below belongs to this row. One is expected
        // even in the rows where the value stays at 30.
        Driver().ClearTrace();
        HealthTo(c.health);
        // Twice the easing time, so the fill and marker have arrived.
        StepSeconds(0.2f);
        EXPECT_FLOAT_EQ(gauge->Value(), c.value) << c.health;
        EXPECT_NEAR(fill->FillAmount(), c.fill, 1e-5f) << c.health;
        EXPECT_NEAR(marker->AnchoredPosition().x, c.marker.x, 1e-3f) << c.health;
        EXPECT_NEAR(marker->AnchoredPosition().y, c.marker.y, 1e-3f) << c.health;
        EXPECT_EQ(Lit(), c.lit) << c.health;
        EXPECT_EQ(fire->GetTrigger("Play"), c.lit) << c.health;
        EXPECT_EQ(fire->GetTrigger("Stop"), c.stopped) << c.health;
        auto lines = Driver().TraceOf("hud");
        ASSERT_FALSE(lines.empty()) << c.health;
        EXPECT_EQ(lines.back()["event"], "gauge");
        EXPECT_FLOAT_EQ(lines.back()["value"].get<float>(), c.value) << c.health;
        EXPECT_NEAR(lines.back()["fill"].get<float>(), c.fill, 1e-5f) << c.health;
    }
}

TEST_F(AssGrowUITest, AHealthAlreadyAtTheTopLightsNothingUntilTheNextChange) {
    SetUpAt(30.0f);
    StepFrames(3);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    EXPECT_FALSE(Lit());
    EXPECT_FALSE(fire->GetTrigger("Play"));
    // The gauge already stands at 30, so its value does not move. The heal of 1 still raises its
    // change event, and that event lights the sprite and the flame.
    HealthTo(31.0f);
    EXPECT_TRUE(Lit());
    EXPECT_TRUE(fire->GetTrigger("Play"));
}

TEST_F(AssGrowUITest, AChangeWhileEasingGoesOnFromWhereTheFillIs) {
    SetUpAt(0.0f);
    HealthTo(15.0f);
    StepFrames(3);  // half-way there
    // The first target is 15 / 30 = 0.5, so a value strictly between 0 and 0.5 shows the easing is
    // still under way when the next change comes.
    const float between = fill->FillAmount();
    EXPECT_GT(between, 0.0f);
    EXPECT_LT(between, 0.5f);
    HealthTo(24.0f);
    float last = between;
    for (int frame = 0; frame < 12; ++frame) {
        StepFrame();
        // An easing that restarted from empty would drop below the last value here. The second
        // target is 24 / 30 = 0.8.
        EXPECT_GE(fill->FillAmount(), last) << "frame " << frame;
        last = fill->FillAmount();
    }
    EXPECT_FLOAT_EQ(last, 0.8f);
}

TEST_F(AssGrowUITest, ADisabledGaugeNoLongerFollows) {
    SetUpAt(6.0f);
    gauge->GetGameObject().SetActive(false);
    // Disabling has cleared the subscriptions, so this change is not seen, and enabling again does
    // not subscribe anew. The gauge stays at 6 / 30 = 0.2 until another Setup.
    HealthTo(18.0f);
    gauge->GetGameObject().SetActive(true);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(gauge->Value(), 6.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.2f);
}

TEST_F(AssGrowUITest, WithoutACharacterTheGaugeDoesNothing) {
    // Setup returns before it creates the own health system or writes a trace line, so Value falls
    // back to _min, still 0.
    gauge->Setup(0, 30, nullptr);
    StepFrames(2);
    EXPECT_FLOAT_EQ(gauge->Value(), 0.0f);
    EXPECT_TRUE(Driver().TraceOf("hud").empty());
}

}  // namespace
