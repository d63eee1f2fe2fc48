/*
 * Checks single and additive scene loads, unloading, held-back activation and object templates.
 * The fixture registers three scenes by index and name, each with a callback that creates its
 * roots; a test requests a load, steps frames so that the request takes effect, then looks objects
 * up by name or tag. An outcome read before stepping would still show the old state.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Templates.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {
class SceneManagerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register(0, "Loading", [](Scene& s) { GameObject::Create("loader", &s); });
        SceneManager::Register(1, "Game", [](Scene& s) {
            GameObject::Create("level", &s);
            GameObject::Create("ui", &s)->SetTag("Respawn");
        });
        SceneManager::Register(2, "Location", [](Scene& s) { GameObject::Create("gym", &s); });
    }
};
struct Marker : Behaviour {
    // Static, so the count outlives each component; a test has to zero it before relying on it.
    static inline int awakened = 0;
    void Awake() override { ++awakened; }
};
}  // namespace

TEST_F(SceneManagerTest, SingleLoadReplacesScenesAndKeepsPersistentObjects) {
    SceneManager::LoadScene(0);
    StepFrame();
    ASSERT_NE(GameObject::Find("loader"), nullptr);
    auto* kept = GameObject::Find("loader");
    // From here on the object must survive a single load. The later comparison with `kept` is by
    // pointer, so a loader that was rebuilt under the same name would fail.
    Object::DontDestroyOnLoad(kept);
    auto op = SceneManager::LoadSceneAsync("Game");
    EXPECT_FALSE(op->IsDone());
    StepFrame();
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Game");
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(GameObject::Find("loader"), kept);
    EXPECT_NE(GameObject::FindWithTag("Respawn"), nullptr);
    auto loads = Driver().TraceOf("scene");
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back()["name"], "Game");
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsActiveSceneAndUnloadRemovesObjects) {
    SceneManager::LoadScene(1);
    StepFrame();
    auto op = SceneManager::LoadSceneAsync(2, LoadSceneMode::Additive);
    StepFrames(2);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Game");
    EXPECT_NE(GameObject::Find("gym"), nullptr);
    SceneManager::UnloadSceneAsync("Location");
    StepFrames(2);
    EXPECT_EQ(GameObject::Find("gym"), nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // "Location" is gone and "Game" is the only scene left, so the call gives null instead of an
    // operation.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Game"), nullptr);  // never the last scene
}

TEST_F(SceneManagerTest, ActivationCanBeHeldBack) {
    auto op = SceneManager::LoadSceneAsync(1);
    // While activation is held, progress stops at 0.9 and the operation stays open however many
    // frames pass. Allowing it again completes the load on the next frame.
    op->SetAllowSceneActivation(false);
    StepFrames(3);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    op->SetAllowSceneActivation(true);
    StepFrame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::LoadSceneAsync(42), nullptr);
}

TEST_F(SceneManagerTest, TemplatesInstantiateUnderParentAndWakeAfterBuild) {
    Templates::Register("Pickup", [](Scene& s) {
        auto* root = GameObject::Create("Pickup", &s);
        GameObject::CreateChild("Mesh", root->GetTransform());
        root->AddComponent<Marker>();
        return root;
    });
    Marker::awakened = 0;
    auto* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition(Vector3(0, 0, 10));
    GameObject* a = Instantiate("Pickup", &parent->GetTransform());
    ASSERT_NE(a, nullptr);
    // Awake has already run by the time Instantiate returns, once for the single Marker on the
    // root.
    EXPECT_EQ(Marker::awakened, 1);
    EXPECT_EQ(a->GetTransform().Parent(), &parent->GetTransform());
    // The root keeps its local position under the parent, so world z is 10 + 0 = 10.
    EXPECT_FLOAT_EQ(a->GetTransform().Position().z, 10.0f);
    GameObject* b = Instantiate("Pickup", Vector3(1, 2, 3), Quaternion::Identity());
    EXPECT_FLOAT_EQ(b->GetTransform().Position().y, 2.0f);
    EXPECT_NE(b->GetTransform().Find("Mesh"), nullptr);
    EXPECT_EQ(Instantiate("Missing"), nullptr);
    auto async = InstantiateAsync("Pickup");
    EXPECT_FALSE(async.IsCompleted());
    StepFrames(2);
    ASSERT_TRUE(async.IsCompleted());
    EXPECT_NE(async.Result(), nullptr);
}

namespace {
// Destroys another root of its scene at once when it goes.
struct Dragger : Behaviour {
    // A weak reference reads null once the victim is gone, so OnDestroy then skips it.
    Ref<GameObject> victim;
    int* destroyed = nullptr;
    void OnDestroy() override {
        ++*destroyed;
        if (GameObject* v = victim.Get()) Object::DestroyImmediate(v);
    }
};
}  // namespace

TEST_F(SceneManagerTest, AnUnloadSurvivesRootsThatDestroyEachOther) {
    // Static so that the capture-free `link` lambda can take its address. The value persists if
    // the test is repeated, hence the reset below.
    static int destroyed = 0;
    destroyed = 0;
    SceneManager::Register(3, "Tangled", [](Scene& s) {
        GameObject* a = GameObject::Create("a", &s);
        GameObject* b = GameObject::Create("b", &s);
        GameObject* c = GameObject::Create("c", &s);
        auto link = [](GameObject* from, GameObject* to) {
            auto& d = from->AddComponent<Dragger>();
            d.victim = to;
            d.destroyed = &destroyed;
        };
        // The links form a ring: a destroys c, c destroys b, and b points back at a. Destroying a
        // single root can thus take the other two with it while the unload is still going through
        // the scene.
        link(a, c);
        link(b, a);
        link(c, b);
    });
    // A single load would leave "Tangled" as the only scene, which UnloadSceneAsync refuses.
    SceneManager::LoadScene(3, LoadSceneMode::Additive);
    StepFrame();
    ASSERT_NE(SceneManager::GetSceneByName("Tangled"), nullptr);
    SceneManager::UnloadSceneAsync("Tangled");
    StepFrames(2);
    EXPECT_EQ(SceneManager::GetSceneByName("Tangled"), nullptr);
    // Exactly three means that OnDestroy ran once per root; a root destroyed twice would push the
    // count higher.
    EXPECT_EQ(destroyed, 3);
}
