#pragma once
// Shows a web page; OnWebPresenterClosed when a page it showed is closed.
#include <string>

#include "engine/core/Event.h"

namespace OrvantSDK {

class IWebPresenter {
public:
    virtual ~IWebPresenter() = default;
    virtual void Show(const std::string& url) = 0;
    virtual Engine::Event<>& OnWebPresenterClosed() = 0;
};

}  // namespace OrvantSDK
