#pragma once
// The presenter that opens pages in the system browser: Show hands the address
// to Application::OpenURL (the device's browser, which opens only http, https
// and store addresses) and raises OnWebPresenterClosed at once, so a listener
// subscribed before Show is called back during Show. An empty address is
// warned about and still closes.
#include "engine/scene/Behaviour.h"
#include "kit/core/ServiceBases.h"
#include "kit/web/IWebPresenter.h"

namespace OrvantSDK {

class NativeWebPresenter : public Engine::Behaviour, public IWebPresenter {
public:
    using ServiceBases = ServiceBaseList<IWebPresenter>;
    void Show(const std::string& url) override;
    Engine::Event<>& OnWebPresenterClosed() override { return _onWebPresenterClosed; }

private:
    Engine::Event<> _onWebPresenterClosed;
};

}  // namespace OrvantSDK
