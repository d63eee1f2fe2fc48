/*
 * Hands out the same shared object at each resolve until Dispose drops this strategy's share;
 * after that a resolve gives null, while other holders keep the object alive.
 */
#pragma once
// A given instance (not injected).
#include "kit/core/IResolveStrategy.h"

namespace OrvantSDK {

template <class T>
class InstanceResolveStrategy : public IResolveStrategy<T> {
public:
    explicit InstanceResolveStrategy(std::shared_ptr<T> instance) : _instance(std::move(instance)) {}
    std::shared_ptr<T> Resolve(IServiceLocator&) override { return _instance; }
    void Dispose() override { _instance.reset(); }

private:
    std::shared_ptr<T> _instance;
};

}  // namespace OrvantSDK
