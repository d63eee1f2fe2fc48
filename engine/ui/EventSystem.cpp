/*
 * Turns each frame's touches into pointer events on interface objects. Process lays out the
 * canvases, ray-casts at each finger, stores the result in that finger's PointerEventData and
 * passes it to the press, drag or release step. These steps look for the nearest object with a
 * live handler, starting at the hit object and going up through its parents, and Execute calls the
 * handlers there. The data lives in one map keyed by finger id, from the finger's first frame
 * until its release, and carries the pressed and dragged objects from step to step.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
struct State {
    bool enabled = true;
    int dragThreshold = 10;
    std::map<int, PointerEventData> pointers;
};
State& S() {
    static State s;
    return s;
}

// A Behaviour can be switched off by itself, so its own flag counts too; other components are live
// whenever their object is active in the hierarchy.
bool IsLive(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->IsActiveAndEnabled();
    return c->GetGameObject().ActiveInHierarchy();
}

// Returns references instead of bare pointers, so that Execute can notice a handler that was
// destroyed by one called before it.
template <class H>
std::vector<Ref<Component>> HandlersOn(GameObject& go) {
    std::vector<Ref<Component>> out;
    for (auto& c : go.Components())
        if (dynamic_cast<H*>(c.get()) && IsLive(c.get())) out.emplace_back(c.get());
    return out;
}

// The search includes the object itself. An object whose handlers of this kind are all disabled is
// passed over and its parents are tried; a null object gives null.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->GetTransform() : nullptr; t; t = t->Parent())
        if (!HandlersOn<H>(t->GetGameObject()).empty()) return &t->GetGameObject();
    return nullptr;
}

void TraceEvent(const char* event, GameObject& go) {
    // A null name marks a delivery that leaves no trace line, as for drag movements.
    if (!event || !Trace::Wants("ui")) return;
    Trace::Write("ui", {{"event", event}, {"path", go.GetTransform().Path()}});
}

// Calls every live handler of kind H on the object; false when it has none.
template <class H, class F>
bool Execute(GameObject* go, const char* name, F&& call) {
    if (!go) return false;
    Ref<GameObject> keep(go);
    auto handlers = HandlersOn<H>(*go);
    if (handlers.empty()) return false;
    TraceEvent(name, *go);
    for (auto& h : handlers) {
        Component* c = h.Get();
        // Tested again before each call, because an earlier handler on the same object may have
        // disabled or destroyed this one.
        if (!c || !IsLive(c)) continue;
        Guard::Call(
            name ? name : "A UI handler", [&h] { return h ? h->Name() : std::string("a destroyed object"); },
            [&] { call(*dynamic_cast<H*>(c)); });
    }
    return true;
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, const char* name, F&& call) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, name, call);
    return target;
}

void ProcessPress(PointerEventData& data) {
    data.SetEligibleForClick(true);
    data.SetDelta(Vector2::Zero());
    data.SetDragging(false);
    // Set before the potential-drag call below, whose handler may turn it off to start dragging at
    // the first movement.
    data.SetUseDragThreshold(true);
    data.SetPressPosition(data.Position());
    data.SetPointerPressRaycast(data.PointerCurrentRaycast());
    GameObject* hit = data.PointerCurrentRaycast().gameObject.Get();
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(
        hit, "pointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that only handles clicks still becomes the press, otherwise the release would have
    // nothing to compare with and no click would follow.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
    float now = Time::UnscaledTime();
    if (press && press == data.PointerPress() && now - data.ClickTime() < 0.3f)
        data.SetClickCount(data.ClickCount() + 1);
    else
        data.SetClickCount(1);
    data.SetClickTime(now);
    data.SetPointerPress(press);
    data.SetRawPointerPress(hit);
    // The drag target is chosen once, at the press. ProcessDrag reads it from the data, so it does
    // not change when the finger moves over other objects.
    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    data.SetPointerDrag(drag);
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, nullptr, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.PointerDrag();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.Dragging()) {
        float moved = (data.PressPosition() - data.Position()).Magnitude();
        // The distance is measured from the press position, not from the last frame. With a
        // threshold of 10, a move from (200, 200) to (205, 200) is 5 pixels and waits, while
        // exactly 10 pixels starts the drag.
        if (data.UseDragThreshold() && moved < float(S().dragThreshold)) return;
        Execute<IBeginDragHandler>(drag, "beginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the call, so Dragging() is still false inside OnBeginDrag. The first drag
        // event follows in the same frame.
        data.SetDragging(true);
    }
    // Clearing the press makes this happen once per drag, and ProcessRelease then finds no press
    // and sends neither a second pointer-up nor a click.
    if (GameObject* press = data.PointerPress(); press && press != drag) {
        Execute<IPointerUpHandler>(press, "pointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.SetEligibleForClick(false);
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
    }
    // Read again, since the handlers called above get the data by reference and can change it.
    if (data.PointerDrag())
        Execute<IDragHandler>(data.PointerDrag(), nullptr, [&](IDragHandler& h) { h.OnDrag(data); });
}

void ProcessRelease(PointerEventData& data) {
    GameObject* press = data.PointerPress();
    if (press)
        Execute<IPointerUpHandler>(press, "pointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The search goes up from the object under the finger, so a release over a child of the
    // pressed button still counts as a release over the button.
    GameObject* over = GetEventHandler<IPointerClickHandler>(data.PointerCurrentRaycast().gameObject.Get());
    if (press && press == over && data.EligibleForClick())
        Execute<IPointerClickHandler>(press, "click",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // A press that never passed the threshold had no begin-drag and so gets no end-drag.
    if (GameObject* drag = data.PointerDrag(); drag && data.Dragging())
        Execute<IEndDragHandler>(drag, "endDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.SetEligibleForClick(false);
    data.SetPointerPress(nullptr);
    data.SetRawPointerPress(nullptr);
    data.SetDragging(false);
    data.SetPointerDrag(nullptr);
}

RaycastResult TopHit(Vector2 p) {
    auto hits = EventSystem::RaycastAll(p);
    return hits.empty() ? RaycastResult{} : hits.front();
}

// Visits a parent before its children and earlier siblings before later ones, which is drawing
// order from back to front. An inactive object cuts off its whole subtree. The depth counts every
// graphic visited, hit or not, and an object is reported at most once, by its first graphic that
// is hit.
void Collect(Transform& t, Vector2 point, int sortingOrder, int& depth, std::vector<RaycastResult>& out) {
    GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    for (auto* g : go.GetComponents<Graphic>()) {
        ++depth;
        if (g->IsActiveAndEnabled() && g->RaycastTarget() && g->Raycast(point)) {
            out.push_back(RaycastResult{Ref<GameObject>(&go), sortingOrder, depth, point});
            break;
        }
    }
    auto children = t.Children();
    for (Transform* c : children) Collect(*c, point, sortingOrder, depth, out);
}
}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> out;
    int depth = 0;
    for (Canvas* c : Canvas::RootCanvases()) {
        if (c->RenderMode() == RenderMode::WorldSpace) continue;  // needs a camera; not hit by screen points
        c->GetRectTransform()->SyncHierarchy();
        Collect(c->GetTransform(), screenPoint, c->SortingOrder(), depth, out);
    }
    // Hits were gathered from back to front across all canvases, with one running depth, and
    // callers take the front element as the topmost.
    std::reverse(out.begin(), out.end());
    return out;
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) {
    return TopHit(screenPoint).gameObject.Get();
}

bool EventSystem::IsPointerOverGameObject() {
    for (const Touch& t : Input::Touches())
        if (Raycast(t.position)) return true;
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    for (const Touch& t : Input::Touches())
        if (t.fingerId == pointerId) return Raycast(t.position) != nullptr;
    return false;
}

bool EventSystem::Enabled() {
    return S().enabled;
}
void EventSystem::SetEnabled(bool enabled) {
    S().enabled = enabled;
}
int EventSystem::PixelDragThreshold() {
    return S().dragThreshold;
}
void EventSystem::SetPixelDragThreshold(int pixels) {
    // With 0, the first movement after the press starts a drag.
    S().dragThreshold = pixels < 0 ? 0 : pixels;
}

// The pointer is valid only until the finger's entry is erased at its release or by Reset.
const PointerEventData* EventSystem::PointerData(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    auto& s = S();
    if (!s.enabled) return;
    // Layout has to be current before the ray casts, or fingers would be tested against old
    // rectangles.
    Canvas::ForceUpdateCanvases();
    auto touches = Input::Touches();  // a copy: handlers may feed input
    for (const Touch& t : touches) {
        PointerEventData& data = s.pointers[t.fingerId];
        data.SetPointerId(t.fingerId);
        data.Reset();
        bool began = t.phase == TouchPhase::Began;
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // Must come before SetPosition, while Position() still holds the last frame's point. A new
        // finger has no earlier point, so its delta is zero.
        data.SetDelta(began ? Vector2::Zero() : t.position - data.Position());
        data.SetPosition(t.position);
        data.SetPointerCurrentRaycast(TopHit(t.position));
        if (began) ProcessPress(data);
        if (ended) {
            ProcessRelease(data);
            s.pointers.erase(t.fingerId);
        } else if (!began) {
            ProcessDrag(data);
        }
    }
    // Fingers that vanished without an end (input reset) are released.
    std::vector<int> gone;
    // Ids are collected first because erasing an entry inside this loop would invalidate its
    // iterator.
    for (auto& [id, data] : s.pointers) {
        bool present = false;
        for (const Touch& t : touches) present = present || t.fingerId == id;
        if (!present) gone.push_back(id);
    }
    for (int id : gone) {
        ProcessRelease(s.pointers[id]);
        s.pointers.erase(id);
    }
}

// Held fingers are dropped without pointer-up or end-drag. The enabled flag and the drag threshold
// return to their defaults as well.
void EventSystem::Reset() {
    auto& s = S();
    s.pointers.clear();
    s.enabled = true;
    s.dragThreshold = 10;
}

void EventSystem::Install() {
    // Several canvases may call this; the flag keeps the hooks from being added twice, which would
    // process each frame's touches twice.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Input::Install();
    Runtime::AddHook(
        FramePhase::Input, [] { Process(); }, 0);
    Runtime::AddHook(
        FramePhase::EndOfFrame, [] { Canvas::ForceUpdateCanvases(); }, 0);
}

}  // namespace Engine
