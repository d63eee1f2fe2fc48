// The tutorial camera's shots: which camera shows when, how long, and the
// arena zone's opening at the end of the arena shot.
#include "gym/CameraTutorialMeta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/saves/SavesTestStore.h"
#include "engine/scene/GameObject.h"
#include "gym/LocationEvents.h"

using Engine::GameObject;
using Modules::Saves::Saves;
using S = StateCameraTutorial;

namespace {

// At `at` seconds after the component's creation: first the optional step
// changes (-1 leaves a step), then the expected state, cameras shown (one
// letter each of Fridge, Water machine, arena (Minigame), Upgrade, '-' hidden)
// and the count of arena openings so far.
struct Check {
    // Has to rise within a case, because the test steps time by the difference to the previous
    // check.
    float at;
    int main;
    int arena;
    S state;
    const char* cameras;
    // A running total, so two checks in a row that expect 1 also prove that no second opening
    // came.
    int unlocks;
};

// The two steps are those saved before the component exists, which Start() finds on the first
// frame.
struct ShotCase {
    const char* name;
    int main;
    int arena;
    std::vector<Check> checks;
};

// Make() builds the component with four stand-alone camera objects, and Shown() reads their active
// flags back as a string the tables can compare.
class CameraTutorialMetaTest : public Modules::Saves::SavesTestStore {
protected:
    CameraTutorialMeta& Make() {
        auto* root = GameObject::Create("CameraTutorialMeta");
        auto& meta = root->AddComponent<CameraTutorialMeta>();
        for (auto [name, field] : {std::pair{"Fridge", &meta._cameraFridge},
                                   {"WaterMachine", &meta._cameraWaterMachine},
                                   {"MiniGame", &meta._cameraMiniGame},
                                   {"Upgrade", &meta._cameraMiniGameUpgrade}}) {
            // The cameras hang below the component's object, the only one a test destroys at the
            // end.
            auto* camera = GameObject::CreateChild(name, root->GetTransform());
            // Hidden at first, so a letter in Shown() can only come from a shot.
            camera->SetActive(false);
            *field = camera;
        }
        return meta;
    }
    // The letters keep the order F, W, M, U: the water machine camera alone gives "-W--".
    static std::string Shown(const CameraTutorialMeta& meta) {
        std::string shown;
        for (auto [letter, field] : {std::pair{'F', &meta._cameraFridge},
                                     {'W', &meta._cameraWaterMachine},
                                     {'M', &meta._cameraMiniGame},
                                     {'U', &meta._cameraMiniGameUpgrade}})
            shown += (*field)->ActiveSelf() ? letter : '-';
        return shown;
    }
};

TEST_F(CameraTutorialMetaTest, ShotsFollowTheSteps) {
    // The times follow from the component's defaults. A shot found on the first frame starts at
    // 0.4 s and ends 1.5 s later at 1.9 s, so 0.2, 0.6 and 2.1 lie before, inside and after it. An
    // arena step set at 1.0 s starts its shot at 1.4 s, opens the zone at 2.9 s and ends Back at
    // 3.4 s.
    const std::vector<ShotCase> cases = {
        {"fridge step on the first frame",
         6,
         0,
         {{0.2f, -1, -1, S::None, "----", 0},
          {0.6f, -1, -1, S::Fridge, "F---", 0},
          {2.1f, -1, -1, S::None, "----", 0}}},
        {"water machine step on the first frame",
         7,
         0,
         {{0.2f, -1, -1, S::None, "----", 0},
          {0.6f, -1, -1, S::WaterMachine, "-W--", 0},
          {2.1f, -1, -1, S::None, "----", 0}}},
        {"arena shot on the first frame, then the opening and the way back",
         10,
         1,
         {{0.2f, -1, -1, S::None, "----", 0},
          {0.6f, -1, -1, S::MiniGame, "--M-", 0},
          {2.1f, -1, -1, S::Back, "--M-", 1},
          {2.6f, -1, -1, S::None, "----", 1}}},
        {"upgrade shot on the first frame",
         10,
         3,
         {{0.6f, -1, -1, S::MiniGmaUpgrade, "---U", 0}, {2.1f, -1, -1, S::None, "----", 0}}},
        {"no shot for the battle step or free play", 10, 2, {{0.6f, -1, -1, S::None, "----", 0}}},
        {"the seventh machine: the arena shot 0.4 s later, the opening 1.5 s after it",
         10,
         0,
         {{1.0f, -1, 1, S::None, "----", 0},
          {1.3f, -1, -1, S::None, "----", 0},
          {1.5f, -1, -1, S::MiniGame, "--M-", 0},
          {2.8f, -1, -1, S::MiniGame, "--M-", 0},
          {3.0f, -1, -1, S::Back, "--M-", 1},
          {3.6f, -1, -1, S::None, "----", 1}}},
        {"the first bottle starts the water machine shot at once and hides the fridge's",
         6,
         0,
         {{0.6f, -1, -1, S::Fridge, "F---", 0}, {0.8f, 7, -1, S::WaterMachine, "-W--", 0}}},
        {"a main step other than 7 ends the shot",
         7,
         0,
         {{0.6f, -1, -1, S::WaterMachine, "-W--", 0}, {0.8f, 8, -1, S::None, "----", 0}}},
        {"the upgrade step asked during free play",
         10,
         2,
         {{1.0f, -1, 3, S::None, "----", 0}, {1.6f, -1, -1, S::MiniGmaUpgrade, "---U", 0}}},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before Make(), so the new component finds them as saved values and doesn't hear
        // them as changes.
        Saves::BuildTutorialNew().SetValue(c.main);
        Saves::BuildTutorialMiniGame().SetValue(c.arena);
        int unlocks = 0;
        auto counted = LocationEvents::OnUnlockMiniGame.Subscribe([&](bool isPlayFX) {
            EXPECT_TRUE(isPlayFX);
            ++unlocks;
        });
        CameraTutorialMeta& meta = Make();
        float elapsed = 0.0f;
        for (const Check& check : c.checks) {
            // Checks at 0.6 and 2.1 step 1.5 s between them.
            StepSeconds(check.at - elapsed);
            elapsed = check.at;
            // Changed after the time has passed and with no frame before the comparisons, so these
            // see only what a step does at once: main step 7 at 0.8 s must already show "-W--".
            if (check.main >= 0) Saves::BuildTutorialNew().SetValue(check.main);
            if (check.arena >= 0) Saves::BuildTutorialMiniGame().SetValue(check.arena);
            SCOPED_TRACE(check.at);
            EXPECT_EQ(meta.State(), check.state);
            EXPECT_EQ(Shown(meta), check.cameras);
            EXPECT_EQ(unlocks, check.unlocks);
        }
        GameObject::Destroy(&meta.GetGameObject());
        // One more frame lets the destruction take effect before the next case writes the steps
        // this component listened to.
        StepFrame();
    }
}

TEST_F(CameraTutorialMetaTest, AShotAskedForEndsWithItsObject) {
    // Main step 10 has no shot of its own, so Start() goes on to arena step 1 and asks for the
    // arena shot.
    Saves::BuildTutorialNew().SetValue(10);
    Saves::BuildTutorialMiniGame().SetValue(1);
    int unlocks = 0;
    auto counted = LocationEvents::OnUnlockMiniGame.Subscribe([&](bool) { ++unlocks; });
    CameraTutorialMeta& meta = Make();
    // One frame runs Start(), which leaves the 0.4 s wait pending when the object goes.
    StepFrame();
    GameObject::Destroy(&meta.GetGameObject());
    // Longer than the 0.4 + 1.5 = 1.9 s after which the arena would have opened.
    StepSeconds(3.0f);
    EXPECT_EQ(unlocks, 0) << "no shot starts and no arena opens after the camera is gone";
}

}  // namespace
