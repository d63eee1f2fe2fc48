#pragma once
// How a binding produces its service.
#include <memory>

namespace OrvantSDK {

class IServiceLocator;

template <class T>
class IResolveStrategy {
public:
    virtual ~IResolveStrategy() = default;
    virtual std::shared_ptr<T> Resolve(IServiceLocator& serviceLocator) = 0;
    virtual void Dispose() {}
};

namespace Detail {
// Creates a TImpl and hands it the locator when it is resolvable.
template <class TImpl>
std::shared_ptr<TImpl> CreateService(IServiceLocator& serviceLocator);
}  // namespace Detail

}  // namespace OrvantSDK
