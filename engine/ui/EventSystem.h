#pragma once
// Delivers pointer events to interface objects, once per frame in the input
// phase of the frame loop (after the input state of the frame is known, and
// after the canvases' layout has run).
//
// For each finger: at its press, pointer-down goes to the topmost ray-cast
// target under it, or the nearest parent with a pointer-down handler (that
// object is the press; without one the nearest click handler is). A movement
// of at least PixelDragThreshold() pixels from the press position starts a
// drag on the nearest drag handler above the pressed target: begin-drag, then
// drag with every movement. When the drag handler is another object than the
// press (a button in a scroll view), the drag takes the pointer: pointer-up
// goes to the press at once and there is no click. At the release: pointer-up to the press, click when
// the release is over the same click handler that was pressed, end-drag to the
// drag handler. All drag events go to the object that was pressed, wherever
// the pointer goes. Handlers that are disabled or on inactive objects get nothing.
//
// Each delivery writes a trace line of kind "ui": `event` (pointerDown,
// pointerUp, click, beginDrag, endDrag) and `path` (the object's names from the
// root, joined by '/'). Drag movements are not traced.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class EventSystem {
public:
    // Every ray-cast target under a screen point, topmost first: graphics with
    // RaycastTarget on, live, on active objects of live screen-space canvases, inside
    // their rect masks and not under a canvas group that lets ray casts through.
    // Later siblings lie over earlier ones, children over their parents.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The topmost one, or null.
    static GameObject* Raycast(Vector2 screenPoint);
    // Whether a current finger (or the given one) is over a ray-cast target.
    static bool IsPointerOverGameObject();
    static bool IsPointerOverGameObject(int pointerId);

    static bool Enabled();
    static void SetEnabled(bool enabled);
    static int PixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);
    // The state of a finger that is down, or null.
    static const PointerEventData* PointerData(int pointerId);

    // One frame of event processing (the input-phase hook runs it).
    static void Process();
    // Forgets every pointer's state.
    static void Reset();
    // Adds the hooks to the frame loop (a canvas does when it is enabled).
    static void Install();
};

}  // namespace Engine
