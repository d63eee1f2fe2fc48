/*
 * Polls the screen in LateUpdate, keeps the last orientation and size, and lets others subscribe
 * through two events or read the stored values. The getters return the state at the last check,
 * not a fresh query of the screen.
 */
#pragma once
// Watches the screen after every frame: an orientation change raises
// OnOrientationChanged, then a size change raises OnScreenSizeChanged.
#include "engine/scene/Behaviour.h"
#include "kit/core/IScreenOrientationService.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class ScreenOrientationService : public Engine::Behaviour, public IScreenOrientationService {
public:
    using ServiceBases = ServiceBaseList<IScreenOrientationService>;
    ScreenOrientationService();

    Engine::Event<Engine::ScreenOrientation>& OnOrientationChanged() override {
        return _onOrientationChanged;
    }
    Engine::Event<Engine::Vector2>& OnScreenSizeChanged() override { return _onScreenSizeChanged; }
    Engine::ScreenOrientation CurrentOrientation() const override { return _currentOrientation; }
    Engine::Vector2 ScreenSize() const { return _screenSize; }

    void LateUpdate() override;

private:
    Engine::Event<Engine::ScreenOrientation> _onOrientationChanged;
    Engine::Event<Engine::Vector2> _onScreenSizeChanged;
    // This and the size are set in the constructor, so the getters are valid before the first
    // LateUpdate.
    Engine::ScreenOrientation _currentOrientation;
    Engine::Vector2 _screenSize;
};

}  // namespace OrvantSDK
