#pragma once
// One page request of the settings screen. With the kit's in-app presenter
// bound it locks the banner ("WebViewLock"), runs the action that makes the
// kit show the page and releases the lock in the frame after the presenter
// reports the page closed; with the browser presenter, or none, the action
// runs unlocked and the request ends at once.
//
// The request runs as a routine of its owner (the button that made it): when
// the owner goes, or the presenter goes without closing, the request is
// dropped and the lock released all the same.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

class OpenWebViewRequest {
public:
    static constexpr const char* WebViewLock = "WebViewLock";

    // Starts the request on `owner` and returns at once.
    static void AsyncShowWebPresenter(Engine::Behaviour& owner, std::function<void()> action);

private:
    Engine::Routine Run(std::function<void()> action);

    bool _isInAppWebPresenterClosed = false;
};
