/*
 * Keeps the registered scene builders, the loaded scenes and a queue of requested loads and
 * unloads in one static State. The public load and unload calls only check their arguments and
 * append a PendingOp; ProcessPending later carries out those that are due, building new scenes
 * inside a construction batch and removing old ones through UnloadNow. CreateScene skips the queue
 * and takes effect at once. Initialize sets up the persistent and start scenes, and Shutdown
 * empties both kinds.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Timers.h"

namespace Engine {
namespace {
struct Registration {
    std::string name;
    SceneBuilder builder;
};
// A queued request. Loads use buildIndex and mode; unloads find their scene by sceneHandle, so a
// scene that has gone in the meantime is simply not found and no stale pointer is kept. readyFrame
// is the first frame count at which the request may run.
struct PendingOp {
    std::shared_ptr<AsyncOperation> op;
    bool unload = false;
    int buildIndex = -1;
    int sceneHandle = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
    int readyFrame = 0;
};
// The scene lists own their scenes, while active is a plain pointer into scenes and must be moved
// on whenever that scene is removed. nextHandle only grows, even across Shutdown, so a handle is
// not given to a second scene.
struct State {
    std::map<int, Registration> registry;
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    std::vector<PendingOp> pending;
    int nextHandle = 1;
    int startSceneHandle = -1;  // the empty scene the runtime starts with
};
State& S() {
    static State s;
    return s;
}

// The empty scene the runtime starts with is not the game's: it is not traced.
constexpr const char* START_SCENE_NAME = "Untitled";
// Compares handles, not names, so a game scene that is also called "Untitled" is still traced.
bool IsStartScene(const Scene& scene) {
    return scene.Handle() == S().startSceneHandle;
}

void TraceScene(const char* event, const Scene& scene) {
    if (IsStartScene(scene)) return;
    if (!Trace::Wants("scene")) return;
    Trace::Write("scene", {{"event", event}, {"name", scene.Name()}, {"index", scene.BuildIndex()}});
}
}  // namespace

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its earlier name and builder.
    S().registry[buildIndex] = Registration{std::move(name), std::move(builder)};
}
void SceneManager::ClearRegistry() {
    S().registry.clear();
}
int SceneManager::SceneCountInBuildSettings() {
    return int(S().registry.size());
}
bool SceneManager::IsRegistered(int buildIndex) {
    return S().registry.count(buildIndex) > 0;
}
std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    auto it = S().registry.find(buildIndex);
    return it == S().registry.end() ? std::string() : it->second.name;
}

std::shared_ptr<AsyncOperation> SceneManager::Enqueue(int buildIndex, LoadSceneMode mode, int delayFrames) {
    if (!IsRegistered(buildIndex)) {
        Log::Errorf("Scene with build index {} is not registered", buildIndex);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // With a frame count of 10, a delay of 0 makes the request due in frame 10 and a delay of 1 in
    // frame 11.
    S().pending.push_back(PendingOp{op, false, buildIndex, 0, mode, Time::FrameCount() + delayFrames});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Enqueue(buildIndex, mode, 1);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    // The map is walked in ascending build index, so if two registrations share a name the lowest
    // index is loaded.
    for (auto& [index, reg] : S().registry)
        if (reg.name == name) return Enqueue(index, mode, 1);
    Log::Errorf("Scene '{}' is not registered", name);
    return nullptr;
}
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Enqueue(buildIndex, mode, 0);
}
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    for (auto& [index, reg] : S().registry)
        if (reg.name == name) {
            Enqueue(index, mode, 0);
            return;
        }
    Log::Errorf("Scene '{}' is not registered", name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || scene->IsPersistent() || !scene->IsLoaded()) {
        Log::Error("Unload of a scene that is not loaded");
        return nullptr;
    }
    // SceneCount leaves out the persistent scene, so that scene does not count as one that could
    // remain.
    if (SceneCount() <= 1) {
        Log::Errorf("Cannot unload the last loaded scene {}", scene->Name());
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back(PendingOp{op, true, scene->BuildIndex(), scene->Handle(), LoadSceneMode::Additive,
                                    Time::FrameCount() + 1});
    return op;
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene& SceneManager::CreateScene(std::string name) {
    auto& s = S();
    s.scenes.push_back(std::unique_ptr<Scene>(new Scene(s.nextHandle++, std::move(name), -1, false)));
    Scene& scene = *s.scenes.back();
    // The first scene becomes active without ActiveSceneChanged being raised; later ones leave the
    // active scene as it is.
    if (!s.active) s.active = &scene;
    TraceScene("loaded", scene);
    return scene;
}

Scene* SceneManager::GetActiveScene() {
    return S().active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene->IsPersistent()) return false;
    Scene* old = S().active;
    // Selecting the scene that is already active succeeds but raises no event.
    if (old == scene) return true;
    S().active = scene;
    TraceScene("activated", *scene);
    ActiveSceneChanged().Invoke(old, scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : S().scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : S().scenes)
        if (s->BuildIndex() == buildIndex) return s.get();
    return nullptr;
}
Scene* SceneManager::GetSceneByHandle(int handle) {
    for (auto& s : S().scenes)
        if (s->Handle() == handle) return s.get();
    // The persistent scene is kept outside the scenes list, so it can be found by handle but not
    // by name, build index or position.
    if (S().persistent && S().persistent->Handle() == handle) return S().persistent.get();
    return nullptr;
}
int SceneManager::SceneCount() {
    return int(S().scenes.size());
}
Scene* SceneManager::GetSceneAt(int index) {
    if (index < 0 || index >= SceneCount()) return nullptr;
    return S().scenes[size_t(index)].get();
}
Scene& SceneManager::PersistentScene() {
    auto& s = S();
    if (!s.persistent) s.persistent.reset(new Scene(s.nextHandle++, "DontDestroyOnLoad", -1, true));
    return *s.persistent;
}
bool SceneManager::IsLoadPending() {
    return !S().pending.empty();
}

Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() {
    static Event<Scene&, LoadSceneMode> e;
    return e;
}
Event<Scene&>& SceneManager::SceneUnloaded() {
    static Event<Scene&> e;
    return e;
}
Event<Scene*, Scene*>& SceneManager::ActiveSceneChanged() {
    static Event<Scene*, Scene*> e;
    return e;
}

// Destroys the scene's objects first, while the scene is still listed and counts as loaded, then
// takes it off the list and tells the listeners. A scene that is not in the list, such as the
// persistent one, is ignored.
void SceneManager::UnloadNow(Scene* scene) {
    auto& s = S();
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [scene](auto& p) { return p.get() == scene; });
    if (it == s.scenes.end()) return;
    // A root's OnDestroy may destroy another root: hold them by Ref and skip the ones gone.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : scene->GetRootGameObjects()) roots.emplace_back(root);
    for (auto& root : roots)
        if (GameObject* r = root.Get()) Runtime::DestroyNow(r);
    // Objects left (added by OnDestroy) go too.
    while (!scene->_objects.empty()) Runtime::DestroyNow(scene->_objects.back().get());
    // Runs after the objects are gone, so timers that their OnDestroy started for this scene are
    // stopped as well.
    Timers::StopScene(scene->Handle());
    scene->_loaded = false;
    // Ownership moves to a local so the scene outlives its list entry: the trace and the
    // SceneUnloaded listeners below still read it. It is deleted on return, so listeners must not
    // keep the reference.
    std::unique_ptr<Scene> owned = std::move(*it);
    s.scenes.erase(it);
    if (s.active == scene) {
        // The earliest loaded scene takes over. Listeners get null as the old scene, and no event
        // is raised when no scene is left.
        s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
        if (s.active) ActiveSceneChanged().Invoke(nullptr, s.active);
    }
    TraceScene("unloaded", *owned);
    SceneUnloaded().Invoke(*owned);
}

void SceneManager::ProcessPending() {
    auto& s = S();
    // The size is read again on each pass, so a LoadScene called by a builder or listener in here
    // is appended with the current frame count and runs in this same call.
    for (size_t i = 0; i < s.pending.size();) {
        // A copy, because the entry is erased below and callbacks may grow the vector.
        PendingOp p = s.pending[i];
        // A request that is held back keeps its place without blocking the ones behind it.
        if (p.readyFrame > Time::FrameCount() || !p.op->AllowSceneActivation()) {
            ++i;
            continue;
        }
        // Erased before the work starts, so callbacks that ask IsLoadPending do not count this
        // request. The next entry moves into slot i, which is why i is not advanced.
        s.pending.erase(s.pending.begin() + long(i));
        if (p.unload) {
            // If the scene has already gone, for example because its unload was requested twice,
            // there is nothing to do and the operation still completes.
            if (Scene* scene = GetSceneByHandle(p.sceneHandle); scene && !scene->IsPersistent())
                UnloadNow(scene);
        } else {
            auto reg = s.registry.find(p.buildIndex);
            if (reg == s.registry.end()) continue;
            // The old scenes go before the new one exists. With A and B loaded and B active,
            // unloading B makes A active with an event, and unloading A then leaves none active,
            // so previousActive below is null.
            if (p.mode == LoadSceneMode::Single) {
                while (!s.scenes.empty()) UnloadNow(s.scenes.back().get());
            }
            s.scenes.push_back(
                std::unique_ptr<Scene>(new Scene(s.nextHandle++, reg->second.name, p.buildIndex, false)));
            Scene* scene = s.scenes.back().get();
            Scene* previousActive = s.active;
            // Objects the builder and the new objects' Awake create without a scene go into the new scene.
            s.active = scene;
            // Components added by the builder wake in EndConstruction, provided no outer batch is
            // open. That is why the new scene stays active until after that call, and why "loaded"
            // is traced before it, ahead of anything an Awake traces.
            Runtime::BeginConstruction();
            Guard::Call("The builder", scene->Name(), [&] { reg->second.builder(*scene); });
            TraceScene("loaded", *scene);
            Runtime::EndConstruction();
            if (p.mode == LoadSceneMode::Additive && previousActive && previousActive->IsLoaded()) {
                // An additive load hands the active role back without an event, since for
                // listeners it never changed.
                s.active = previousActive;
            } else {
                TraceScene("activated", *scene);
                ActiveSceneChanged().Invoke(previousActive, scene);
            }
            // Set before the events, so GetScene already works in SceneLoaded listeners, although
            // IsDone is still false for them; it turns true just before Completed is raised.
            p.op->_scene = scene;
            SceneLoaded().Invoke(*scene, p.mode);
        }
        p.op->_done = true;
        p.op->Completed.Invoke(*p.op);
    }
}

void SceneManager::Initialize() {
    auto& s = S();
    // An active scene means the setup has been done, so a repeated call changes nothing.
    if (s.active) return;
    PersistentScene();
    // CreateScene will take exactly this handle, and it has to be stored beforehand because
    // CreateScene traces the scene before it returns. The persistent scene comes first as it uses
    // up a handle too: on a fresh state it gets 1 and the start scene 2.
    s.startSceneHandle = s.nextHandle;
    CreateScene(START_SCENE_NAME);
}

void SceneManager::Shutdown() {
    auto& s = S();
    // Requests still queued are dropped, so their operations never report completion.
    s.pending.clear();
    while (!s.scenes.empty()) UnloadNow(s.scenes.back().get());
    if (s.persistent) {
        // The persistent objects go last, after those of the other scenes, and while their own
        // scene still exists.
        Scene* p = s.persistent.get();
        while (!p->_objects.empty()) Runtime::DestroyNow(p->_objects.back().get());
        s.persistent.reset();
    }
    // Lets Initialize run again; the registry is left as it was.
    s.active = nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes(bool includePersistent) {
    std::vector<Scene*> out;
    for (auto& sc : S().scenes) out.push_back(sc.get());
    // Comes last in the result and is created here if it does not exist yet.
    if (includePersistent) out.push_back(&PersistentScene());
    return out;
}

}  // namespace Engine
