/*
 * Turns raw pointer and key changes into answers that stay fixed for a whole frame. The feeding
 * calls only queue a change; once per frame BeginFrame clears the previous frame's edges, applies
 * queued changes in order until one has to wait, and rebuilds the list of touches. The queries
 * then read that result. Everything lives in one static State without a lock, so feeding, stepping
 * and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {
enum class Change { Down, Move, Up, KeyDown, KeyUp };
// One queued change. The position counts only for Down and Move, the key only for the key changes.
struct Pending {
    Change change;
    int finger = 0;
    Vector2 position;
    KeyCode key = KeyCode::None;
};
// A tracked finger. After an up it stays for the rest of that frame with down false, so its Ended
// touch can be read, and is erased at the next BeginFrame.
struct Finger {
    Touch touch;
    Vector2 lastFramePosition;
    float lastChange = 0.0f;
    bool down = true;
    bool changed = false;  // began or ended in this frame
};
struct State {
    std::deque<Pending> pending;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;  // this frame's view of the fingers
    // Only held carries over between frames. changedKeys records keys that already changed this
    // frame, which is what makes a second change wait.
    std::set<KeyCode> held, pressed, released, changedKeys;
    Vector2 mousePosition;
    bool mouseDown = false, mouseUp = false;
};
State& S() {
    static State s;
    return s;
}
// The pointer goes stale as soon as a finger is added or erased.
Finger* FindFinger(int id) {
    for (auto& f : S().fingers)
        if (f.touch.fingerId == id) return &f;
    return nullptr;
}
// Applies one change; false when it must wait for the next frame.
bool Apply(const Pending& p) {
    auto& s = S();
    float now = Time::UnscaledTime();
    switch (p.change) {
        case Change::Down: {
            Finger* f = FindFinger(p.finger);
            if (f && f->changed) return false;
            if (f && f->down) {  // already down: a move
                f->touch.position = p.position;
                return true;
            }
            if (f) std::erase_if(s.fingers, [&](const Finger& x) { return x.touch.fingerId == p.finger; });
            Finger n;
            n.touch.fingerId = p.finger;
            n.touch.phase = TouchPhase::Began;
            // Later moves update only position, so rawPosition keeps the point where the finger
            // went down.
            n.touch.position = n.touch.rawPosition = n.lastFramePosition = p.position;
            n.lastChange = now;
            n.changed = true;
            s.fingers.push_back(n);
            if (p.finger == 0) {
                s.mouseDown = true;
                s.mousePosition = p.position;
            }
            return true;
        }
        case Change::Move: {
            Finger* f = FindFinger(p.finger);
            if (!f || !f->down) {
                if (f && f->changed) return false;  // moved after an up of this frame: next frame
                return true;                        // a move without a finger is dropped
            }
            // Several moves in one frame collapse into the last: from 10, moves to 20 and 40
            // report a single delta of 30.
            f->touch.position = p.position;
            if (p.finger == 0) s.mousePosition = p.position;
            return true;
        }
        case Change::Up: {
            Finger* f = FindFinger(p.finger);
            // An up for an unknown finger is dropped. A second up in the frame of the first waits,
            // then finds the finger gone and is dropped too.
            if (!f || !f->down) return !(f && f->changed);
            // The finger began in this frame, so its up waits; otherwise the press would never be
            // seen as held.
            if (f->changed) return false;
            f->down = false;
            f->changed = true;
            f->touch.phase = TouchPhase::Ended;
            if (p.finger == 0) s.mouseUp = true;
            return true;
        }
        case Change::KeyDown:
        case Change::KeyUp: {
            bool down = p.change == Change::KeyDown;
            if (s.changedKeys.contains(p.key)) return false;
            // A repeated KeyDown for a held key is used up here, so GetKeyDown answers true only
            // in the frame of the real press.
            if (s.held.contains(p.key) == down) return true;  // no change
            s.changedKeys.insert(p.key);
            if (down) {
                s.held.insert(p.key);
                s.pressed.insert(p.key);
            } else {
                s.held.erase(p.key);
                s.released.insert(p.key);
            }
            return true;
        }
    }
    return true;
}
// Installs the hook first, since without it nothing would apply the queue.
void Push(Pending p) {
    Input::Install();
    S().pending.push_back(p);
}
}  // namespace

void Input::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Runtime::AddHook(
        FramePhase::Input, [] { BeginFrame(); }, -100);
}

// The order matters: lifted fingers go and flags are cleared before any change is applied. That
// lets the change that waited at the front of the queue succeed now, so the queue moves on by at
// least one each frame.
void Input::BeginFrame() {
    auto& s = S();
    std::erase_if(s.fingers, [](const Finger& f) { return !f.down; });
    s.pressed.clear();
    s.released.clear();
    s.changedKeys.clear();
    s.mouseDown = s.mouseUp = false;
    for (auto& f : s.fingers) {
        // Taken before the queue is applied, as the phase and delta below are measured from it.
        f.lastFramePosition = f.touch.position;
        f.changed = false;
    }
    while (!s.pending.empty() && Apply(s.pending.front())) s.pending.pop_front();
    float now = Time::UnscaledTime();
    s.touches.clear();
    for (auto& f : s.fingers) {
        Touch& t = f.touch;
        // Fingers that began or ended this frame keep the phase Apply gave them, even if they also
        // moved.
        if (!f.changed) {
            t.phase = t.position == f.lastFramePosition ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        t.deltaPosition = t.phase == TouchPhase::Began ? Vector2::Zero() : t.position - f.lastFramePosition;
        // A resting finger keeps its old time stamp, so deltaTime covers the rest as well: down at
        // 1.0 s, still, then moved at 1.3 s gives 0.3.
        if (t.phase != TouchPhase::Stationary) {
            t.deltaTime = now - f.lastChange;
            f.lastChange = now;
        }
        s.touches.push_back(t);
    }
}

int Input::TouchCount() {
    Install();
    return int(S().touches.size());
}

Touch Input::GetTouch(int index) {
    Install();
    auto& t = S().touches;
    if (index < 0 || index >= int(t.size())) {
        Log::Errorf("Input::GetTouch: index {} out of range ({} touches)", index, t.size());
        return Touch{};
    }
    return t[size_t(index)];
}

// The list is rebuilt by each BeginFrame, so a kept reference shows the new frame's touches, and
// iterators don't survive it.
const std::vector<Touch>& Input::Touches() {
    Install();
    return S().touches;
}

bool Input::GetMouseButtonDown(int button) {
    Install();
    return button == 0 && S().mouseDown;
}

// Reads the touches, not the edge flags: true from the frame of the press, false already in the
// frame of the release.
bool Input::GetMouseButton(int button) {
    Install();
    if (button != 0) return false;
    for (auto& t : S().touches)
        if (t.fingerId == 0) return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    return false;
}

bool Input::GetMouseButtonUp(int button) {
    Install();
    return button == 0 && S().mouseUp;
}

Vector3 Input::MousePosition() {
    Install();
    return Vector3(S().mousePosition.x, S().mousePosition.y, 0.0f);
}

bool Input::GetKey(KeyCode key) {
    Install();
    return S().held.contains(key);
}

bool Input::GetKeyDown(KeyCode key) {
    Install();
    return S().pressed.contains(key);
}

bool Input::GetKeyUp(KeyCode key) {
    Install();
    return S().released.contains(key);
}

bool Input::AnyKey() {
    return !S().held.empty() || GetMouseButton(0);
}
bool Input::AnyKeyDown() {
    return !S().pressed.empty() || GetMouseButtonDown(0);
}

void Input::PointerDown(int fingerId, Vector2 position) {
    Push({Change::Down, fingerId, position});
}
void Input::PointerMove(int fingerId, Vector2 position) {
    Push({Change::Move, fingerId, position});
}
// Carries no position; the Ended touch reports the last one known.
void Input::PointerUp(int fingerId) {
    Push({Change::Up, fingerId, {}});
}
void Input::KeyDown(KeyCode key) {
    Push({Change::KeyDown, 0, {}, key});
}
void Input::KeyUp(KeyCode key) {
    Push({Change::KeyUp, 0, {}, key});
}

// The hook stays installed, as its flag is not part of State.
void Input::Reset() {
    S() = State{};
}

}  // namespace Engine
