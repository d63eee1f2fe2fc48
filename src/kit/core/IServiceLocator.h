#pragma once
// The kit's dependency container. A service is bound once under a type, with
// one of four ways of producing it; anyone resolves it by exactly that type.
//
//   locator.Bind<ILogger>().AsSingleton<Logger>();        // lazy: made on first Resolve
//   auto logger = locator.Resolve<ILogger>();             // null when not bound
//   for (auto& a : locator.ResolveMany<IAnalytics>()) ... // every binding whose bound type is an IAnalytics
//
// Services the locator creates (singleton, transient) get ResolveDependencies
// when they implement IResolvable. Main thread only.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "kit/core/IBindInfo.h"
#include "kit/core/IResolvable.h"
#include "kit/core/IServiceInstaller.h"
#include "kit/core/ServiceSequence.h"

namespace OrvantSDK {

class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    // A new binding of T; when T is already bound, logs "<T> is already binded! Skipped." and gives a
    // refused binding (IsBound() false) that ignores the rest of the statement.
    template <class T>
    IBindInfo<T>& Bind() {
        std::type_index key(typeid(T));
        if (FindBinding(key)) {
            LogBindWarning(key, typeid(T));
            return static_cast<IBindInfo<T>&>(KeepRefused(std::make_unique<IBindInfo<T>>(*this, true)));
        }
        return static_cast<IBindInfo<T>&>(AddBinding(key, std::make_unique<IBindInfo<T>>(*this, false)));
    }

    // The service bound under exactly T; null (silently) when T is not bound.
    template <class T>
    std::shared_ptr<T> Resolve() {
        auto* binding = FindBinding(std::type_index(typeid(T)));
        return binding ? static_cast<IBindInfo<T>*>(binding)->Resolve() : nullptr;
    }

    // Every bound service whose bound type is T or derives from T (by the bound types' declared
    // ServiceBases), in binding order; evaluated when enumerated.
    template <class T>
    ServiceSequence<T> ResolveMany() {
        return ServiceSequence<T>([this] {
            std::vector<std::shared_ptr<T>> out;
            std::type_index asked(typeid(T));
            for (auto* binding : BindingsInOrder()) {
                if (!binding->IsAssignableTo(asked)) continue;
                out.push_back(std::static_pointer_cast<T>(binding->ResolveAs(asked)));
            }
            return out;
        });
    }

    // Adds an installer (one per class); an Instant one installs at once.
    virtual void AddInstaller(std::shared_ptr<IServiceInstaller> installer) = 0;
    // Removes every binding (installers stay registered).
    virtual void Dispose() = 0;

protected:
    virtual BindInfoBase* FindBinding(std::type_index type) = 0;
    virtual BindInfoBase& AddBinding(std::type_index type, std::unique_ptr<BindInfoBase> binding) = 0;
    virtual BindInfoBase& KeepRefused(std::unique_ptr<BindInfoBase> binding) = 0;
    virtual std::vector<BindInfoBase*> BindingsInOrder() = 0;
    virtual void LogBindWarning(std::type_index type, const std::type_info& info) = 0;
};

namespace Detail {
template <class TImpl>
std::shared_ptr<TImpl> CreateService(IServiceLocator& serviceLocator) {
    auto service = std::make_shared<TImpl>();
    if constexpr (std::is_base_of_v<IResolvable, TImpl>)
        static_cast<IResolvable&>(*service).ResolveDependencies(serviceLocator);
    return service;
}
}  // namespace Detail

}  // namespace OrvantSDK
