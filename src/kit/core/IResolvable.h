#pragma once
// A service that takes what it needs from the locator right after the locator creates it.
namespace OrvantSDK {

class IServiceLocator;

class IResolvable {
public:
    virtual ~IResolvable() = default;
    virtual void ResolveDependencies(IServiceLocator& serviceLocator) = 0;
};

}  // namespace OrvantSDK
