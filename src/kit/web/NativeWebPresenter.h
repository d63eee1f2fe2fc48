#pragma once
// The presenter that opens pages in the system browser (raises no close event the game waits for).
#include "engine/core/Application.h"
#include "engine/scene/Behaviour.h"
#include "kit/core/ServiceBases.h"
#include "kit/web/IWebPresenter.h"

namespace OrvantSDK {

class NativeWebPresenter : public Engine::Behaviour, public IWebPresenter {
public:
    using ServiceBases = ServiceBaseList<IWebPresenter>;
    void Show(const std::string& url) override { Engine::Application::OpenURL(url); }
    Engine::Event<>& OnWebPresenterClosed() override { return _onWebPresenterClosed; }

private:
    Engine::Event<> _onWebPresenterClosed;
};

}  // namespace OrvantSDK
