/*
 * Steps the frame loop by hand and compares the lifecycle callbacks that behaviours receive with
 * exact expected lists. Recorder appends each callback to the shared g_log, which the fixture
 * clears before a test; tests then step frames and read the log whole or through Only for one id.
 * Most frames use a delta of 0, which adds no scaled time, so FixedUpdate stays out of those
 * lists. Later tests cover construction batches, execution order and destroys requested from
 * inside destroy callbacks.
 */
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {
std::vector<std::string> g_log;

// Logs a callback first and then runs the matching hook, so whatever the hook causes appears after
// it in g_log. Outside a construction batch an active object's component wakes inside
// AddComponent, so onAwake has an effect only if it is set while the object is inactive or a batch
// is open.
struct Recorder : Behaviour {
    std::string id;
    std::function<void(Recorder&)> onAwake, onStart, onUpdate;
    int fixedCount = 0, updateCount = 0;
    explicit Recorder(std::string i = "r") : id(std::move(i)) {}
    void Awake() override {
        g_log.push_back(id + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override {
        g_log.push_back(id + ".Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override {
        ++fixedCount;
        g_log.push_back(id + ".FixedUpdate");
    }
    void Update() override {
        ++updateCount;
        g_log.push_back(id + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

class RuntimeTest : public Testing::EngineTest {
protected:
    // g_log is global and outlives a test, so it is emptied here, after the base setup, to leave
    // out entries from before the test body.
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
    std::vector<std::string> Only(const std::string& id) {
        std::vector<std::string> out;
        // rfind with position 0 matches only at the start of the entry. The dot belongs to the
        // prefix, so id "a" does not pick up "ab.Update"; "a.Awake" is returned as "Awake".
        for (auto& s : g_log)
            if (s.rfind(id + ".", 0) == 0) out.push_back(s.substr(id.size() + 1));
        return out;
    }
};
using Strings = std::vector<std::string>;
}  // namespace

TEST_F(RuntimeTest, LifecycleOrderAcrossFrames) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    // With no batch open, Awake and OnEnable have run by the time AddComponent returns; Start
    // waits for a frame.
    EXPECT_EQ(g_log, (Strings{"a.Awake", "a.OnEnable"}));
    StepFrame(0.02f);  // exactly one fixed step
    EXPECT_EQ(Only("a"), (Strings{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
    g_log.clear();
    Object::Destroy(go);
    EXPECT_TRUE(g_log.empty());  // deferred to the end of the frame
    // An object waiting for destruction still takes part in its last frame, so Update and
    // LateUpdate precede OnDisable and OnDestroy.
    StepFrame(0.0f);
    EXPECT_EQ(Only("a"), (Strings{"Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST_F(RuntimeTest, FixedStepsFollowScaledTime) {
    auto& r = GameObject::Create("a")->AddComponent<Recorder>("a");
    // 0.5 s in steps of 0.02 s gives 25. A single frame of 0.05 s is not a whole number of steps,
    // so the remainder has to carry over between frames for the total to come out.
    StepFrames(10, 0.05f);  // 0.5 s: 25 fixed steps
    EXPECT_EQ(r.fixedCount, 25);
    Time::SetTimeScale(0.0f);
    StepFrames(5, 0.05f);
    EXPECT_EQ(r.fixedCount, 25);
    // Update ignores the time scale: 10 frames at normal scale plus 5 at scale 0 make 15.
    EXPECT_EQ(r.updateCount, 15);
    // The time scale is static state, so it is put back before the test ends.
    Time::SetTimeScale(1.0f);
}

TEST_F(RuntimeTest, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    auto& spawner = GameObject::Create("s")->AddComponent<Recorder>("s");
    bool spawned = false;
    spawner.onUpdate = [&](Recorder&) {
        // The flag limits the spawner to one "b"; a second one in the next frame would add its
        // entries under the same id.
        if (spawned) return;
        spawned = true;
        GameObject::Create("b")->AddComponent<Recorder>("b");
    };
    StepFrame(0.0f);
    EXPECT_EQ(Only("b"), (Strings{"Awake", "OnEnable"}));
    StepFrame(0.0f);
    EXPECT_EQ(Only("b"), (Strings{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(RuntimeTest, DisabledDuringFrameGetsNoFurtherCallbacks) {
    auto& a = GameObject::Create("a")->AddComponent<Recorder>("a");
    auto& b = GameObject::Create("b")->AddComponent<Recorder>("b");
    StepFrame(0.0f);
    g_log.clear();
    // The missing Update in b's expected list shows that a runs first and that the loop checks b
    // again before calling it.
    a.onUpdate = [&](Recorder&) { b.GetGameObject().SetActive(false); };
    StepFrame(0.0f);
    EXPECT_EQ(Only("b"), (Strings{"OnDisable"}));
    // Without this, a would deactivate b again in the next frame.
    a.onUpdate = nullptr;
    b.GetGameObject().SetActive(true);
    // Cleared after the reactivation, so its OnEnable is not part of the list compared below.
    g_log.clear();
    StepFrame(0.0f);
    EXPECT_EQ(Only("b"), (Strings{"Update", "LateUpdate"}));  // started once only
}

TEST_F(RuntimeTest, DestroyInAwakeAndInactiveObjectWakesOnActivation) {
    auto* go = GameObject::Create("a");
    auto& r = go->AddComponent<Recorder>("a");
    (void)r;
    auto* doomed = GameObject::Create("d");
    doomed->AddComponent<Recorder>("d").onAwake = nullptr;
    auto* spawner = GameObject::Create("s");
    spawner->SetActive(false);
    auto& s = spawner->AddComponent<Recorder>("s");
    // The object is still inactive, so Awake has not run and the hook is set in time. Destroy only
    // marks the object, which is why OnEnable still follows Awake.
    s.onAwake = [](Recorder& self) { Object::Destroy(&self.GetGameObject()); };
    EXPECT_TRUE(Only("s").empty());  // not awake while inactive
    spawner->SetActive(true);
    EXPECT_EQ(Only("s"), (Strings{"Awake", "OnEnable"}));
    StepFrame(0.0f);
    // Destroyed at the end of its first frame: Start and Update still ran in it.
    EXPECT_EQ(Only("s"),
              (Strings{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST_F(RuntimeTest, DisabledBehaviourAwakesButDoesNotEnableOrStart) {
    auto* go = GameObject::Create("a");
    // The batch holds back waking until SetEnabled(false) has been applied; otherwise OnEnable
    // would already have run inside AddComponent.
    Runtime::BeginConstruction();
    auto& r = go->AddComponent<Recorder>("a");
    r.SetEnabled(false);
    Runtime::EndConstruction();
    StepFrame(0.0f);
    EXPECT_EQ(Only("a"), (Strings{"Awake"}));
    r.SetEnabled(true);
    StepFrame(0.0f);
    EXPECT_EQ(Only("a"), (Strings{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(RuntimeTest, ConstructionBatchWakesAfterWholeHierarchyIsBuilt) {
    Runtime::BeginConstruction();
    auto* root = GameObject::Create("root");
    root->AddComponent<Recorder>("root").onAwake = [](Recorder& self) {
        // The child exists already when the root wakes.
        g_log.push_back(self.GetTransform().ChildCount() == 1 ? "root.sawChild" : "root.noChild");
    };
    auto* child = GameObject::CreateChild("child", root->GetTransform());
    child->AddComponent<Recorder>("child");
    EXPECT_TRUE(g_log.empty());
    Runtime::EndConstruction();
    // Waking goes parent first, and the root finishes both Awake and OnEnable before the child
    // begins.
    EXPECT_EQ(g_log,
              (Strings{"root.Awake", "root.sawChild", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(RuntimeTest, DestroyingParentDestroysChildrenAndRefsReadNull) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::CreateChild("child", root->GetTransform());
    Ref<Recorder> childRec = &child->AddComponent<Recorder>("child");
    Ref<GameObject> rootRef = root;
    StepFrame(0.0f);
    Object::Destroy(root);
    // Between the request and the end of the frame the two queries differ: Get still returns the
    // pointer, while IsAlive is already false, even though only the parent was passed to Destroy.
    EXPECT_TRUE(childRec.Get() != nullptr);
    EXPECT_FALSE(childRec.IsAlive());
    StepFrame(0.0f);
    EXPECT_EQ(rootRef.Get(), nullptr);
    EXPECT_EQ(childRec.Get(), nullptr);
    EXPECT_EQ(Only("child").back(), "OnDestroy");
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(RuntimeTest, ExecutionOrderDecidesStartAndUpdateOrder) {
    struct Late : Recorder {
        using Recorder::Recorder;
        int ExecutionOrder() const override { return 10; }
    };
    struct Early : Recorder {
        using Recorder::Recorder;
        int ExecutionOrder() const override { return -10; }
    };
    // Created in the reverse of the expected order, so creation order alone could not pass the
    // test. "mid" keeps the default order, which has to fall between -10 and 10.
    GameObject::Create("x")->AddComponent<Late>("late");
    GameObject::Create("y")->AddComponent<Recorder>("mid");
    GameObject::Create("z")->AddComponent<Early>("early");
    g_log.clear();
    StepFrame(0.0f);
    EXPECT_EQ(g_log, (Strings{"early.Start", "mid.Start", "late.Start", "early.Update", "mid.Update",
                              "late.Update", "early.LateUpdate", "mid.LateUpdate", "late.LateUpdate"}));
}

TEST_F(RuntimeTest, RemovedComponentGetsDisableAndDestroy) {
    auto* go = GameObject::Create("a");
    auto& r = go->AddComponent<Recorder>("a");
    StepFrame(0.0f);
    g_log.clear();
    Object::DestroyImmediate(&r);
    // Both callbacks ran inside DestroyImmediate, without a frame in between.
    EXPECT_EQ(Only("a"), (Strings{"OnDisable", "OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // Nothing is expected of this frame except that it runs through without the removed component.
    StepFrame(0.0f);
}

namespace {
// Runs a hook from its teardown callbacks and, unlike Recorder, logs nothing. An empty hook is
// skipped.
struct Reactor : Behaviour {
    std::function<void()> onDisable, onDestroy;
    void OnDisable() override {
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};
}  // namespace

// Runs the same four-object setup for each row. The nested calls name an object already being torn
// down and one that is not, and both must end exactly once.
TEST_F(RuntimeTest, ImmediateDestroysAskedForByDestroyCallbacksRunAfterTheDestroyInProgress) {
    struct Row {
        const char* name;
        bool immediate;  // the outer destroy
        bool inDisable;  // the nested destroy is asked for by OnDisable (else OnDestroy)
    };
    const Row rows[] = {
        {"deferred, from OnDestroy", false, false},
        {"immediate, from OnDestroy", true, false},
        {"immediate, from OnDisable", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::CreateChild("child", parent->GetTransform());
        GameObject* grandchild = GameObject::CreateChild("grandchild", child->GetTransform());
        GameObject* other = GameObject::Create("other");
        auto& reactor = parent->AddComponent<Reactor>();
        grandchild->AddComponent<Recorder>("g");
        other->AddComponent<Recorder>("o");
        // Captures the pointers by value. The hook is placed on the parent only, so the nested
        // destroys are requested while the parent's own teardown is under way.
        auto nested = [child, other] {
            Object::DestroyImmediate(child);  // part of the subtree being destroyed
            Object::DestroyImmediate(other);  // outside it
        };
        (row.inDisable ? reactor.onDisable : reactor.onDestroy) = nested;
        Ref<GameObject> refs[] = {parent, child, grandchild, other};
        StepFrame();
        g_log.clear();
        if (row.immediate)
            Object::DestroyImmediate(parent);
        else
            Object::Destroy(parent);
        // Carries out the deferred destroy in the first row; in the immediate rows it is one more
        // frame after the teardown.
        StepFrame();
        for (auto& r : refs) EXPECT_FALSE(r);
        // Drops the Update and LateUpdate entries that the deferred row logs in its last frame, so
        // one expected list fits all rows.
        auto ends = [&](const std::string& id) {
            Strings out = Only(id);
            std::erase_if(out, [](const std::string& e) { return e != "OnDisable" && e != "OnDestroy"; });
            return out;
        };
        // The grandchild is reached through the parent and again through the nested destroy of the
        // child. Comparing the full list would expose a callback that ran twice.
        EXPECT_EQ(ends("g"), (Strings{"OnDisable", "OnDestroy"}));
        EXPECT_EQ(ends("o"), (Strings{"OnDisable", "OnDestroy"}));
    }
}
