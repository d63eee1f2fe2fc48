// A guest's own behaviour: the idles a sofa area picks, the smile bubble's
// timing, and the random looks handed out from the clothing list.
#include "gym/Guest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDirectory.h"
#include "gym/GuestClothesMeta.h"
#include "gym/Sofa.h"

using Engine::GameObject;
using Engine::Vector3;

namespace {

class GuestTest : public Engine::Testing::EngineTest {};

// Moves one guest between a sofa's volume, a plain volume and open floor, and collects the idle
// names it ends up with.
TEST_F(GuestTest, ASofaAreaPicksASeatedIdleAndLeavingItAStandingOne) {
    auto* sofa = GameObject::Create("Sofa");
    sofa->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    auto& volume = sofa->AddComponent<Engine::BoxCollider>();
    volume.SetSize({2.0f, 2.0f, 2.0f});
    volume.SetIsTrigger(true);
    sofa->AddComponent<Sofa>();
    auto* other = GameObject::Create("Plant");
    other->GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
    auto& plain = other->AddComponent<Engine::BoxCollider>();
    plain.SetSize({2.0f, 2.0f, 2.0f});
    plain.SetIsTrigger(true);

    // The sofa's box covers x from 4 to 6 and the plant's from -6 to -4, so at x = 0 the guest's
    // sphere of radius 0.3 is clear of both.
    auto* go = GameObject::Create("Guest_1");
    go->AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    go->AddComponent<Engine::SphereCollider>().SetRadius(0.3f);
    Guest& guest = go->AddComponent<Guest>();
    auto stepTo = [&](float x) {
        go->GetTransform().SetPosition({x, 0.0f, 0.0f});
        // The position is set directly, so frames have to run before the enter and exit callbacks
        // can change the idle.
        StepFrames(3);
    };
    stepTo(-5.0f);
    stepTo(0.0f);
    EXPECT_EQ(guest.IdleName(), Guest::IDLE) << "a volume without a sofa changes nothing";

    std::set<std::string> seated, standing;
    // Each visit draws again at nearly even odds, so the chance that 30 visits miss one of the two
    // idles is about one in 500 million for each set.
    for (int i = 0; i < 30; ++i) {
        stepTo(5.0f);
        seated.insert(guest.IdleName());
        stepTo(0.0f);
        standing.insert(guest.IdleName());
    }
    EXPECT_EQ(seated, (std::set<std::string>{Guest::SIT_SOFA_IDLE, Guest::SEAT_SOFA}));
    EXPECT_EQ(standing, (std::set<std::string>{Guest::IDLE_V03, Guest::IDLE}));
}

TEST_F(GuestTest, TheSmileBubbleShowsAfterItsDelayAndEndsWithTheGuest) {
    Engine::Testing::LogCapture log;
    // The first pass lets the bubble appear; the second destroys the guest while the first wait is
    // still running.
    for (bool destroyEarly : {false, true}) {
        auto* go = GameObject::Create("Guest_1");
        Guest& guest = go->AddComponent<Guest>();
        auto* bubble = GameObject::CreateChild("Smile", go->GetTransform());
        bubble->SetActive(false);
        guest._worldUI = bubble;
        guest.MoveSmile();
        // Short of the default 0.5 s delay, so the bubble must still be hidden.
        StepSeconds(0.4f);
        EXPECT_FALSE(bubble->ActiveSelf());
        if (destroyEarly) {
            GameObject::Destroy(go);
            // Runs past both waits (0.5 s and 2 s), so a task that outlived its guest would have
            // reached the destroyed bubble by now.
            StepSeconds(3.0f);
            continue;
        }
        // 0.6 s in all: past the first wait, but well inside the second.
        StepSeconds(0.2f);
        EXPECT_TRUE(bubble->ActiveSelf());
        guest.MoveMoneyOff();
        EXPECT_FALSE(bubble->ActiveSelf());
        // The second wait is still pending here, so this pass covers a guest destroyed during that
        // one.
        GameObject::DestroyImmediate(go);
    }
    // Checked after both passes, since the early destroyed guest has no bubble left to look at and
    // could only show trouble in the log.
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, Engine::LogLevel::Warning) << line.text;
}

TEST_F(GuestTest, GuestsTakeTheirLooksOutOfTheClothingList) {
    Engine::Testing::TempDirectory content;
    auto file = std::filesystem::path(content.Path()) / "assets" / "Settings" / "GuestConfig.json";
    std::filesystem::create_directories(file.parent_path());
    // One run-time material and two shipped ones: three guests use up the first list and then
    // exactly one refill.
    std::ofstream(file) << R"({"_materialDefaultGuests": [{"_name": "Red"}, {"_name": "Blue"}],
                               "_materialGuests": [{"_name": "Green"}]})";
    Engine::Application::SetContentPath(content.Path());

    std::vector<std::string> looks;
    for (int i = 0; i < 3; ++i) {
        auto* go = GameObject::Create("Guest_" + std::to_string(i));
        auto& clothes = go->AddComponent<GuestClothesMeta>();
        clothes._guestConfig.SetReference(Engine::AssetReference("Settings/GuestConfig"));
        clothes._enemySkin = &go->AddComponent<Engine::SkinnedMeshRenderer>();
        for (int h = 0; h < 3; ++h)
            clothes._enemyHair.push_back(
                &GameObject::CreateChild("Hair" + std::to_string(h), go->GetTransform())
                     ->AddComponent<Engine::SkinnedMeshRenderer>());
        // Start does the dressing during this frame, so the references and the hair list must be
        // filled in before it.
        StepFrame();
        looks.push_back(clothes._enemySkin->SharedMaterial()->Name());
        int hair = 0;
        for (const auto& variant : clothes._enemyHair) hair += variant->GetGameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(hair, 1) << "one hair variant";
    }
    EXPECT_EQ(looks[0], "Green") << "the run-time list first";
    // The order within the refill is random, so the last two looks are compared as a set; a
    // material handed out twice would leave only one name in it.
    EXPECT_EQ((std::set<std::string>{looks[1], looks[2]}), (std::set<std::string>{"Red", "Blue"}))
        << "then refilled from the shipped materials, each taken once";
}

}  // namespace
