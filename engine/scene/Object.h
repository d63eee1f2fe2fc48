#pragma once
// The base of everything that lives in a scene (game objects and components).
// Scenes own objects; other code holds Engine::Ref, which reads null once the
// object is destroyed. Destroy is deferred to the end of the frame.
#include <memory>
#include <string>

namespace Engine {

struct LifeToken {
    bool destroyPending = false;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return _instanceId; }
    std::weak_ptr<LifeToken> Life() const { return _life; }
    // Destroy was called; the object goes at the end of the frame.
    bool IsDestroyPending() const { return _life->destroyPending; }

    // Destroys a game object (with its children and components) or a component
    // at the end of this frame, or after `delay` seconds of game time.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys at once (OnDisable and OnDestroy run inside the call).
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or a component's object) across scene loads.
    static void DontDestroyOnLoad(Object* object);

private:
    friend class Runtime;
    std::shared_ptr<LifeToken> _life;
    int _instanceId;
};

}  // namespace Engine
