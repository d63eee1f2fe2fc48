#pragma once
// A weak reference to a scene object (or an interface of one) that reads as
// null once the object has been destroyed.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Assign(other.Get()); }

    T* Get() const { return (_ptr && !_life.expired()) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Alive and not marked for destruction.
    bool IsAlive() const {
        auto life = _life.lock();
        return _ptr && life && !life->destroyPending;
    }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    void Assign(T* p) {
        _ptr = p;
        if (!p) {
            _life.reset();
            return;
        }
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>)
            o = static_cast<const Object*>(p);
        else
            o = dynamic_cast<const Object*>(p);
        if (o)
            _life = o->Life();
        else
            _ptr = nullptr;
    }
    std::weak_ptr<LifeToken> _life;
    T* _ptr = nullptr;
};

// True when the pointer's object exists and is not being destroyed.
template <class T>
bool IsAlive(const T* p) {
    if (!p) return false;
    const Object* o;
    if constexpr (std::is_base_of_v<Object, T>)
        o = p;
    else
        o = dynamic_cast<const Object*>(p);
    return o && !o->IsDestroyPending();
}

}  // namespace Engine
