#include "duels/BonusGateWin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"

using Jolvek::BonusGateWin;
using Modules::Saves::Saves;

namespace {

constexpr float FRAME = 0.01f;

class BonusGateTest : public Modules::Saves::SavesTestStore {
protected:
    // A gate swinging between +60 and -60 degrees once a second, over markers
    // at the given angles, with one image (and label) per zone and a reward
    // button that is both the shown and the paying button.
    BonusGateWin& MakeGate(const std::vector<float>& markers, std::vector<int> bonusX = {2, 5, 3}) {
        auto* root = Engine::GameObject::Create("Gate");
        root->SetActive(false);
        auto& gate = root->AddComponent<BonusGateWin>();
        gate._bonusX = std::move(bonusX);
        auto* menu = Engine::GameObject::CreateChild("Menu", root->GetTransform());
        gate._menuSubGame = menu;
        gate._rootArrow = &Engine::GameObject::CreateChild("Arrow", menu->GetTransform())->GetTransform();
        for (float angle : markers) {
            auto* marker = Engine::GameObject::CreateChild("Marker", menu->GetTransform());
            marker->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angle));
            gate.angleMarkers.push_back(&marker->GetTransform());
        }
        for (size_t i = 0; i < (markers.size() == 4 ? 4u : 3u); ++i) {
            auto* zone = Engine::GameObject::CreateChild("Zone", menu->GetTransform());
            gate.images.push_back(&zone->AddComponent<Engine::Image>());
            Engine::GameObject::CreateChild("Label", zone->GetTransform())->AddComponent<Engine::Text>();
        }
        button = &Engine::GameObject::Create("Reward")->AddComponent<AddRewardedHammersButton>();
        gate._addRewardedButton = button;
        gate.SetAddRewardedhammers(button);
        root->SetActive(true);
        return gate;
    }
    AddRewardedHammersButton* button = nullptr;
};

TEST(BonusGateZones, TheZoneUnderTheArrow) {
    const std::vector<float> three{60, 20, -20}, four{60, 30, 0, -30};
    struct Case {
        float x;
        const std::vector<float>* markers;
        std::optional<int> bonus, image;
    };
    const std::vector<Case> cases = {
        {45, &three, 0, 0},   {0, &three, 1, 1},     {-45, &three, 2, 2},  // right x2, middle x5, left x3
        {20, &three, {}, {}}, {-20, &three, {}, {}},                       // on a marker: unchanged
        {75, &three, 0, 0},                                                // a[0] takes no part
        {40, &four, 0, 0},    {15, &four, 1, 1},     {-15, &four, 3, 2},   // four: the third zone pays X[3]
        {-45, &four, 2, 3},   {-30, &four, 2, 3},                          // the leftmost pays X[2]
    };
    for (const Case& c : cases) {
        auto zone = BonusGateWin::ZoneAt(c.x, *c.markers);
        ASSERT_EQ(zone.has_value(), c.bonus.has_value()) << c.x;
        if (zone) {
            EXPECT_EQ(zone->bonus, *c.bonus) << c.x;
            EXPECT_EQ(zone->image, *c.image) << c.x;
        }
    }
    EXPECT_FALSE(BonusGateWin::ZoneAt(0, {60, 20}));  // fewer than three markers: no zone
}

TEST_F(BonusGateTest, TheMultiplierFollowsTheSwingingArrow) {
    auto& gate = MakeGate({60, 20, -20});
    gate.SetCountDiamond(40);
    gate.OnBonusGateMenu();
    EXPECT_TRUE(gate._menuSubGame->ActiveSelf());
    // One swing from +60 to -60 takes a second, and the arrow swings back.
    const std::vector<std::pair<float, int>> times = {{0.1f, 2}, {0.5f, 5}, {0.9f, 3}, {1.25f, 3},
                                                      {1.5f, 5}, {1.9f, 2}, {2.2f, 2}, {2.5f, 5}};
    float now = 0.0f;
    for (const auto& [time, multiplier] : times) {
        StepSeconds(time - now, FRAME);
        now = time;
        EXPECT_EQ(gate.GetX(), multiplier) << time << " s";
        EXPECT_EQ(button->BonusGateX(), multiplier) << time << " s";
        EXPECT_EQ(gate.FinnalyCoins(), 40 * multiplier) << time << " s";
        EXPECT_EQ(button->RewardedHammersForButton(), 40 * multiplier) << time << " s";
        EXPECT_EQ(button->RewardedHammers(), 40 * multiplier - 40) << time << " s";
    }
}

TEST_F(BonusGateTest, ATapStopsTheArrowBlinksOnceAndAsksForTheReward) {
    auto& gate = MakeGate({60, 20, -20});
    gate.SetCountDiamond(40);
    gate.OnBonusGateMenu();
    StepSeconds(0.5f, FRAME);  // the middle zone, x5
    gate.OnClickStopArrow();
    const float stopped = BonusGateWin::SignedAngle(*gate._rootArrow);
    EXPECT_TRUE(gate.IsLocked());
    gate.OnClickStopArrow();  // ignored during the blink
    StepSeconds(0.3f, FRAME);
    EXPECT_TRUE(gate.IsLocked());
    EXPECT_FALSE(gate.images[0]->Enabled());  // only the picked zone stays lit
    EXPECT_TRUE(gate.images[1]->Enabled());
    StepSeconds(0.4f, FRAME);
    EXPECT_FALSE(gate.IsLocked());
    EXPECT_EQ(BonusGateWin::SignedAngle(*gate._rootArrow), stopped);
    EXPECT_EQ(gate.images[1]->GetColor(), Engine::Color::Black());
    EXPECT_EQ(gate.FinnalyCoins(), 200);
    EXPECT_EQ(Saves::HardCurrency().Value(), 0);  // no ad gate: no video, nothing paid
    EXPECT_EQ(button->OnRewardedClosed.HandlerCount(), 1u);

    // A video closed without reward swings the arrow again from +60.
    button->OnRewardedClosed.Invoke();
    StepFrame(FRAME);
    EXPECT_NEAR(BonusGateWin::SignedAngle(*gate._rootArrow), 60.0f - 120.0f * FRAME, 0.5f);
    StepSeconds(0.85f, FRAME);  // the left zone, x3
    // The next tap skips the blink; listening still happens once.
    Saves::ForceRewardedAds().SetValue(1);
    gate.OnClickStopArrow();
    EXPECT_FALSE(gate.IsLocked());
    StepFrame(FRAME);
    EXPECT_EQ(button->OnRewardedClosed.HandlerCount(), 1u);
    EXPECT_EQ(gate.GetX(), 3);
    EXPECT_EQ(Saves::SoftCurrency().Value() + Saves::HardCurrency().Value(), 80);  // 40 x 3 - 40

    // A hidden gate ignores the closing of a video.
    gate.OnHide();
    button->OnRewardedClosed.Invoke();
    EXPECT_FALSE(gate._menuSubGame->ActiveSelf());
}

TEST_F(BonusGateTest, MoreMarkersThanMultipliersAndNoButtonAreHarmless) {
    auto& gate = MakeGate({60, 30, 0, -30});  // four zones, three multipliers
    gate.SetAddRewardedhammers(nullptr);
    gate._addRewardedButton = nullptr;
    gate.SetCountDiamond(10);
    gate.OnBonusGateMenu();
    StepSeconds(0.2f, FRAME);
    EXPECT_EQ(gate.GetX(), 2);
    StepSeconds(0.45f, FRAME);  // t = 0.65: -18 degrees, the zone without a multiplier
    EXPECT_EQ(gate.GetX(), 5);  // kept from the zone before
    gate.OnClickStopArrow();
    StepSeconds(1.0f, FRAME);
    EXPECT_FALSE(gate.IsLocked());
    EXPECT_TRUE(gate.images[2]->Enabled());
}

}  // namespace
