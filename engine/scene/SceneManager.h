#pragma once
// Scenes registered by build index and name, each built by a builder function
// (the stand-in for a scene file); loaded and unloaded asynchronously (single or
// additive) and made active. Objects kept across loads live in the persistent scene.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

using SceneBuilder = std::function<void(Scene&)>;

// A scene load or unload in progress; completes on a later frame.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : (_allowActivation ? 0.5f : 0.9f); }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    // Raised once when the operation completes.
    Event<AsyncOperation&> Completed;
    // The loaded scene (for loads), once done.
    Scene* GetScene() const { return _scene; }

private:
    friend class SceneManager;
    bool _done = false;
    bool _allowActivation = true;
    Scene* _scene = nullptr;
};

class SceneManager {
public:
    static void Register(int buildIndex, std::string name, SceneBuilder builder);
    static void ClearRegistry();
    static int SceneCountInBuildSettings();
    static bool IsRegistered(int buildIndex);
    static std::string NameOfBuildIndex(int buildIndex);

    // Completes at the end of the next frame. An unknown scene logs an error and gives null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Completes at the end of this frame.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // An empty scene created at once, additively.
    static Scene& CreateScene(std::string name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene* GetSceneByHandle(int handle);
    // Loaded scenes, not counting the persistent one.
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static Scene& PersistentScene();
    static bool IsLoadPending();

    static Event<Scene&, LoadSceneMode>& SceneLoaded();
    static Event<Scene&>& SceneUnloaded();
    static Event<Scene*, Scene*>& ActiveSceneChanged();

private:
    friend class Runtime;
    friend class GameObject;
    friend class Object;
    static std::shared_ptr<AsyncOperation> Enqueue(int buildIndex, LoadSceneMode mode, int delayFrames);
    static void ProcessPending();  // the frame loop's scene-load step
    static void UnloadNow(Scene* scene);
    static void Initialize();
    static void Shutdown();
    static std::vector<Scene*> LoadedScenes(bool includePersistent);
};

}  // namespace Engine
