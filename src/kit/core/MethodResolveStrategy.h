#pragma once
// The getter's result at every resolve (not injected; nothing without a getter).
#include <functional>

#include "kit/core/IResolveStrategy.h"

namespace OrvantSDK {

template <class T>
class MethodResolveStrategy : public IResolveStrategy<T> {
public:
    explicit MethodResolveStrategy(std::function<std::shared_ptr<T>()> getter) : _getter(std::move(getter)) {}
    std::shared_ptr<T> Resolve(IServiceLocator&) override { return _getter ? _getter() : nullptr; }
    void Dispose() override { _getter = nullptr; }

private:
    std::function<std::shared_ptr<T>()> _getter;
};

}  // namespace OrvantSDK
