#pragma once
// A scene object bound by reference: it resolves to null once the object is destroyed.
#include "engine/scene/Ref.h"
#include "kit/core/IResolveStrategy.h"

namespace OrvantSDK {

template <class T>
class ObjectResolveStrategy : public IResolveStrategy<T> {
public:
    explicit ObjectResolveStrategy(Engine::Ref<T> instance) : _instance(std::move(instance)) {}
    // The locator owns nothing: the pointer aliases no owner and is null once the object is gone.
    std::shared_ptr<T> Resolve(IServiceLocator&) override {
        T* live = _instance.Get();
        return live ? std::shared_ptr<T>(std::shared_ptr<T>(), live) : nullptr;
    }
    void Dispose() override { _instance.Reset(); }

private:
    Engine::Ref<T> _instance;
};

}  // namespace OrvantSDK
