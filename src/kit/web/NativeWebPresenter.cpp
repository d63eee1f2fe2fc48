/*
 * Passes a non-empty address to the system and, with or without one, raises the closed event
 * before Show returns.
 */
#include "kit/web/NativeWebPresenter.h"

#include "engine/core/Application.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void NativeWebPresenter::Show(const std::string& url) {
    if (url.empty()) {
        if (auto logger = Orvant::Logger()) logger->LogWarning("Web page address is empty.");
    } else {
        Engine::Application::OpenURL(url);
    }
    _onWebPresenterClosed.Invoke();
}

}  // namespace OrvantSDK
