// The shipped rivals: every template of the tuning file is built around its
// rival with the parts it looks up, wears its skin and starts as it should.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "effects/SendGameCommand.h"
#include "effects/SimpleTranslator.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "runner/obstacles/ActivetedObstacle.h"
#include "runner/obstacles/GirlAssObstacle.h"
#include "runner/obstacles/GirlAssPunchObstacle.h"
#include "runner/obstacles/GirlPunchObstacle.h"
#include "runner/obstacles/GirlTrigger.h"
#include "scenes/RivalTemplates.h"
#include "scenes/Scenes.h"

namespace {

using Engine::GameObject;
using Jolvo::Scenes::RivalKind;

// Each test starts from a fresh SetUp with the shipped content registered, so the rivals come from
// the real tuning file and not from test data.
class RivalTemplatesTest : public Engine::Testing::EngineTest {
protected:
    // The content path is set before RegisterAll because registering the rivals reads their tuning
    // file from that path.
    void SetUp() override {
        EngineTest::SetUp();
        // JOLVO_CONTENT_DIR overrides the location; when it is unset, the relative path "content"
        // is used.
        const char* dir = std::getenv("JOLVO_CONTENT_DIR");
        Engine::Application::SetContentPath(dir ? dir : "content");
        Jolvo::Scenes::RegisterAll();
    }
    // A member is constructed before SetUp runs, so the capture already exists while the templates
    // are being registered.
    Engine::Testing::LogCapture _log;
};

TEST_F(RivalTemplatesTest, EveryShippedRivalIsBuiltWithItsPartsAndWearsItsSkin) {
    auto handle = Engine::Assets::LoadAsset<Jolvo::Scenes::RivalTemplatesSettings>(
        Jolvo::Scenes::RivalTemplates::SETTINGS);
    // ASSERT rather than EXPECT: the loop below dereferences the result.
    ASSERT_NE(handle.Result(), nullptr);
    std::set<RivalKind> kinds;
    for (const auto& rival : handle.Result()->_rivals) {
        SCOPED_TRACE(rival._address);
        kinds.insert(rival._kind);
        GameObject* root = Engine::Instantiate(rival._address);
        ASSERT_NE(root, nullptr);
        StepSeconds(0.3f);  // first frames; a skin loaded at run time arrives
        switch (rival._kind) {
            case RivalKind::GirlAss: {
                // Searched below the root, because a plain rival carries its obstacle on the rig;
                // the GirlAssPunch case asks the root itself.
                auto* girl = root->GetComponentInChildren<GirlAssObstacle>();
                ASSERT_NE(girl, nullptr);
                ASSERT_NE(girl->GetAnimator(), nullptr);
                EXPECT_TRUE(girl->GetAnimator()->HasController());
                // The tuning holds an int and the component a float, so the value is cast and
                // compared exactly: a size of 40 must read back as 40.0f.
                EXPECT_EQ(girl->GetComponent<AssGrow2>()->AssSize(), float(rival._assSize));
                EXPECT_NE(root->GetComponentInChildren<GirlTrigger>(), nullptr);
                break;
            }
            case RivalKind::GirlAssPunch: {
                auto* girl = root->GetComponent<GirlAssPunchObstacle>();
                ASSERT_NE(girl, nullptr);
                EXPECT_EQ(root->GetComponent<CharacterSkinController>()->CurrentSkinId(), rival._skinId);
                ASSERT_NE(girl->GetAnimator(), nullptr) << "the skin delivered its animator";
                EXPECT_TRUE(girl->GetAnimator()->HasController());
                break;
            }
            case RivalKind::GirlPunch: {
                auto* girl = root->GetComponentInChildren<GirlPunchObstacle>();
                ASSERT_NE(girl, nullptr);
                EXPECT_TRUE(girl->IsNotRun()) << "strafing until woken";
                EXPECT_TRUE(root->GetComponent<SimpleTranslator>()->activate) << "the strafe has started";
                EXPECT_NE(root->GetComponentInChildren<ActivetedObstacle>(), nullptr);
                break;
            }
        }
        // Counts the active objects whose name is in the list. ActiveSelf adds 0 or 1, so three
        // variants with one switched on give 0 + 1 + 0 = 1. Passing true makes the search cover
        // inactive objects as well. A rival without listed hairs skips the check.
        if (!rival._hairs.empty()) {
            int hairs = 0;
            for (const auto& name : rival._hairs)
                for (auto* t : root->GetComponentsInChildren<Engine::Transform>(true))
                    if (t->GetGameObject().Name() == name) hairs += t->GetGameObject().ActiveSelf();
            EXPECT_EQ(hairs, rival._kind == RivalKind::GirlPunch ? 0 : 1) << "one hair variant is on";
        }
        Engine::Object::DestroyImmediate(root);
    }
    // RivalKind has three values, so a set of three means that each kind occurred at least once.
    EXPECT_EQ(kinds.size(), 3u) << "every kind of rival is shipped";
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Warning), 0);
}

}  // namespace
