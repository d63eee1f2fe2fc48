#pragma once
// Pointer and keyboard input of the phone (touches, the primary pointer, keys).
//
// The host or a test feeds raw changes (PointerDown/PointerMove/PointerUp,
// KeyDown/KeyUp); they take effect at the start of the next frame, in the input
// phase of the frame loop, so "this frame" answers hold for one whole frame.
// A second change of the same finger or key in one frame (a down and an up
// fed together) waits for the following frame, with everything fed after it,
// so no press is ever lost.
//
// Positions are screen pixels, origin at the bottom-left corner, y upward.
// The primary pointer (mouse button 0) is finger 0; other buttons never press.
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Input {
public:
    // Game side.
    static int TouchCount();
    // The touch at an index of this frame (0..TouchCount()-1); out of range logs an error
    // and gives a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool TouchSupported() { return true; }

    static bool GetMouseButtonDown(int button);  // pressed this frame
    static bool GetMouseButton(int button);      // held (also in the frame it was pressed)
    static bool GetMouseButtonUp(int button);    // released this frame
    // Where the primary pointer is or was last (z is 0).
    static Vector3 MousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();      // a key or the primary pointer is held
    static bool AnyKeyDown();  // a key or the primary pointer was pressed this frame

    // Host and test side.
    static void PointerDown(int fingerId, Vector2 position);
    static void PointerMove(int fingerId, Vector2 position);
    static void PointerUp(int fingerId);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Forgets every finger, key and pending change.
    static void Reset();

    // Applies the pending changes; the frame loop's input hook calls this.
    static void BeginFrame();
    // Adds the input hook to the frame loop (done on first use of any of the above).
    static void Install();
};

}  // namespace Engine
