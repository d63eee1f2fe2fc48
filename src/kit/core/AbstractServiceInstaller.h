#pragma once
// Base of the kit's installers: keeps the locator, then calls Install().
#include "kit/core/IServiceInstaller.h"
#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {

class AbstractServiceInstaller : public IServiceInstaller {
public:
    IServiceLocator* ServiceLocator() const { return _serviceLocator; }
    void Install(IServiceLocator& serviceLocator) override {
        _serviceLocator = &serviceLocator;
        Install();
    }

protected:
    virtual void Install() = 0;

private:
    IServiceLocator* _serviceLocator = nullptr;
};

}  // namespace OrvantSDK
