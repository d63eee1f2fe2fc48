#pragma once
// The one live instance of a component class, as the game's managers keep it
// (`GameManager::Instance()`): a weak reference, so it reads null once its
// object is destroyed. The class registers itself in `Awake` and forgets
// itself in `OnDestroy`:
//
//   void Awake() override { if (!SceneSingleton<UI>::Claim(this)) Destroy(&GetGameObject()); }
//   void OnDestroy() override { SceneSingleton<UI>::Release(this); }
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

template <class T>
class SceneSingleton {
public:
    // The registered instance, or null.
    static T* Current() { return s_instance.Get(); }
    // The registered instance, else the first T in the loaded scenes
    // (inactive objects included), which becomes the registered one.
    static T* CurrentOrFind() {
        if (!s_instance) s_instance = GameObject::FindObjectOfType<T>(true);
        return s_instance.Get();
    }
    // Registers `self` unless another instance is registered; true when
    // `self` is the registered instance afterwards.
    static bool Claim(T* self) {
        if (!s_instance) s_instance = self;
        return s_instance.Get() == self;
    }
    // Registers `self` in place of any other.
    static void Replace(T* self) { s_instance = self; }
    // Forgets `self` when it is the registered instance.
    static void Release(const T* self) {
        if (s_instance.Get() == self) s_instance.Reset();
    }
    static void Reset() { s_instance.Reset(); }

private:
    static inline Ref<T> s_instance;
};

}  // namespace Engine
