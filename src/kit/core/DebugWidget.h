#pragma once
// The draggable debug button: follows the pointer while dragged and, on the
// release that ends a drag, saves its anchored position ("Orvant.DebugWidgetPositionX"
// and "...Y" in the preference store); a release without a drag opens the debug
// panel from its template under the root canvas. When enabled it moves to the
// end of its siblings (drawn on top) and puts back the saved position, or the
// one it was built with when none is saved.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace OrvantSDK {

class DebugWidget : public Engine::Behaviour,
                    public Engine::IPointerDownHandler,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IPointerUpHandler {
public:
    static constexpr const char* PositionXKey = "Orvant.DebugWidgetPositionX";
    static constexpr const char* PositionYKey = "Orvant.DebugWidgetPositionY";

    // The debug panel's template address.
    std::string _debugPanelTemplate;

    void Awake() override;
    void OnEnable() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    void OpenDebugPanel();
    Engine::Vector2 _initialPosition;
    bool _dragged = false;
};

}  // namespace OrvantSDK
