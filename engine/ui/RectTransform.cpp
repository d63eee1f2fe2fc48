/*
 * Computes rectangles from anchors, pivot and size delta, and keeps the stored anchored values and
 * the transform's local position in agreement. Setters share one path: sync the ancestor chain,
 * snapshot the values, change them, sync again, and report to the layout if the snapshot differs.
 * SyncSelf is the meeting point, first taking over a position written from outside and then
 * writing the computed one. Rectangles depend on the parent's rectangle, so syncing runs from the
 * root down.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {
namespace {
// A canvas below another rect transform is not driven, since the screen size applies just at the
// root; a world-space canvas keeps its own values.
Canvas* DrivingCanvas(const RectTransform& rt) {
    if (rt.ParentRect()) return nullptr;
    Canvas* c = rt.GetGameObject().GetComponent<Canvas>();
    return c && c->RenderMode() != RenderMode::WorldSpace ? c : nullptr;
}
Vector2 Times(Vector2 a, Vector2 b) {
    return Vector2::Scale(a, b);
}
}  // namespace

RectTransform::RectTransform() {
    LayoutRebuilder::NoteStructureChange();
}

RectTransform::~RectTransform() {
    LayoutRebuilder::Forget(*this);
}

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(Parent());
}

Rect RectTransform::ParentRectOrZero() const {
    RectTransform* p = ParentRect();
    return p ? p->GetRect() : Rect{};
}

// The point in the parent's local space that the anchored position is measured from: the pivot's
// fraction of the way between the anchors. For a 500x300 parent with pivot (0, 0), anchors both at
// (0.5, 0.5) give (250, 150).
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 f = _anchorMin + Times(_anchorMax - _anchorMin, _pivot);
    return pr.Position() + Times(f, pr.Size());
}

// The anchored position plays no part here, so a rectangle can be measured before it is placed.
// Anchors 0 to 1 across a parent 500 wide with a size delta of -40 give 460; with pivot 0.5 the
// left edge is at -230.
Rect RectTransform::RectIn(const Rect& parentRect) const {
    Vector2 size;
    if (Canvas* c = DrivingCanvas(*this)) {
        float sf = c->ScaleFactor();
        size = Vector2(float(Screen::Width()) / sf, float(Screen::Height()) / sf);
    } else {
        size = Times(_anchorMax - _anchorMin, parentRect.Size()) + _sizeDelta;
    }
    return Rect(-Times(_pivot, size), size);
}

Rect RectTransform::GetRect() const {
    return RectIn(DrivingCanvas(*this) ? Rect{} : ParentRectOrZero());
}

void RectTransform::SetLayoutDirty() {
    _layoutDirty = true;
    LayoutRebuilder::NoteChange();
}

// Under a plain transform there is no rect to mark, so just the global change is noted.
void RectTransform::SetLayoutDirty(const Component& component) {
    if (auto* rt = dynamic_cast<RectTransform*>(&component.GetTransform()))
        rt->SetLayoutDirty();
    else
        LayoutRebuilder::NoteChange();
}

void RectTransform::DirtyIfChanged(const Values& before) {
    if (!(Current() == before)) SetLayoutDirty();
}

// Activation changes what takes part in the parent's layout; the parent is the
// object the layout already watches.
void RectTransform::ActivationChanged() {
    SetLayoutDirty();
    if (RectTransform* p = ParentRect()) p->SetLayoutDirty();
}

void RectTransform::InternalActivate() {
    ActivationChanged();
}

void RectTransform::InternalDeactivate() {
    ActivationChanged();
}

void RectTransform::SyncSelf() {
    SyncSelf(ParentRectOrZero());
}

// parentRect must be the parent's current rectangle, or empty at the root. The order matters: an
// outside write is absorbed before the local position is overwritten below, or it would be lost.
void RectTransform::SyncSelf(const Rect& parentRect) {
    Vector3 lp = LocalPosition();
    Vector2 local2(lp.x, lp.y);
    Vector2 reference;
    Canvas* canvas = DrivingCanvas(*this);
    if (!canvas) reference = AnchorReference(parentRect);
    // Before the first sync there is nothing to compare with, so the anchored values win over the
    // initial local position.
    if (_synced && local2 != _syncedLocal) {
        // Written through Transform: relative to the anchors of the parent it was
        // written for (a re-parenting that kept the world position has a new one).
        _anchoredPosition = local2 - (Parent() == _syncedParent ? _syncedReference : reference);
        SetLayoutDirty();
    }
    if (canvas) {
        // These fields are overwritten on each sync, so values set on a driven root do not last. A
        // 1920x1080 screen at scale 2 gives a size of 960x540, a position of (960, 540) and a
        // local scale of 2.
        float sf = canvas->ScaleFactor();
        _anchorMin = _anchorMax = Vector2::Zero();
        _pivot = Vector2(0.5f, 0.5f);
        _sizeDelta = Vector2(float(Screen::Width()) / sf, float(Screen::Height()) / sf);
        _anchoredPosition = Vector2(float(Screen::Width()) * 0.5f, float(Screen::Height()) * 0.5f);
        SetLocalScale(Vector3(sf, sf, 1.0f));
        SetLocalRotation(Quaternion::Identity());
    }
    Vector2 local = reference + _anchoredPosition;
    SetLocalPosition(Vector3(local.x, local.y, lp.z));
    // Remembering what was just written keeps the next sync from taking it for an outside write.
    _syncedLocal = local;
    _syncedReference = reference;
    _syncedParent = Parent();
    _synced = true;
}

// The chain is gathered upward and walked back from the root, handing each rectangle down so that
// no level has to measure its ancestors again.
void RectTransform::Sync() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->ParentRect()) chain.push_back(r);
    Rect parentRect;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->SyncSelf(parentRect);
        parentRect = (*it)->RectIn(parentRect);
    }
}

void RectTransform::SyncHierarchy() {
    SyncHierarchy(ParentRectOrZero(), false);
}

// Descent stops at a child that is not a rect transform, so rect transforms below it are not
// reached. With activeOnly, inactive children are skipped together with their subtrees.
void RectTransform::SyncHierarchy(const Rect& parentRect, bool activeOnly) {
    SyncSelf(parentRect);
    Rect own = RectIn(parentRect);
    for (Transform* c : Children())
        if (auto* r = dynamic_cast<RectTransform*>(c);
            r && (!activeOnly || r->GetGameObject().ActiveInHierarchy()))
            r->SyncHierarchy(own, activeOnly);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Syncing first lets a pending outside write settle and mark the layout itself, so the
    // snapshot isolates this setter's own change. The other setters rely on the same order.
    Sync();
    Values before = Current();
    _anchorMin = v;
    SyncHierarchy();
    DirtyIfChanged(before);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    Values before = Current();
    _anchorMax = v;
    SyncHierarchy();
    DirtyIfChanged(before);
}
void RectTransform::SetPivot(Vector2 v) {
    Sync();
    Values before = Current();
    _pivot = v;
    SyncHierarchy();
    DirtyIfChanged(before);
}
Vector2 RectTransform::AnchoredPosition() {
    Sync();
    return _anchoredPosition;
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Without this, SyncSelf below would find the pending outside write and replace v with it.
    Sync();
    Values before = Current();
    _anchoredPosition = v;
    SyncSelf();
    DirtyIfChanged(before);
}
Vector3 RectTransform::AnchoredPosition3D() {
    Vector2 a = AnchoredPosition();
    return Vector3(a.x, a.y, LocalPosition().z);
}
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    Sync();
    Values before = Current();
    _anchoredPosition = Vector2(v.x, v.y);
    Vector3 lp = LocalPosition();
    SetLocalPosition(Vector3(lp.x, lp.y, v.z));
    SyncSelf();
    DirtyIfChanged(before);
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    Values before = Current();
    _sizeDelta = v;
    SyncHierarchy();
    DirtyIfChanged(before);
}

Vector2 RectTransform::OffsetMin() {
    return AnchoredPosition() - Times(_sizeDelta, _pivot);
}
Vector2 RectTransform::OffsetMax() {
    return AnchoredPosition() + Times(_sizeDelta, Vector2::One() - _pivot);
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5 and zero
// size delta and position, setting 10 gives size delta -10 and position 5, so the offsets become
// 10 and 0. OffsetMin also syncs, so it has to come before the snapshot.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    Values before = Current();
    _sizeDelta -= offset;
    _anchoredPosition += Times(offset, Vector2::One() - _pivot);
    SyncHierarchy();
    DirtyIfChanged(before);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    Values before = Current();
    _sizeDelta += offset;
    _anchoredPosition += Times(offset, _pivot);
    SyncHierarchy();
    DirtyIfChanged(before);
}

// Takes the anchors' span out of the requested size: 460 in a parent 500 wide with anchors 0 to 1
// stores -40. With coinciding anchors the size is stored as it is.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = int(axis);
    Sync();
    Values before = Current();
    Vector2 parentSize = ParentRectOrZero().Size();
    _sizeDelta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    SyncHierarchy();
    DirtyIfChanged(before);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    Sync();
    Values before = Current();
    float anchor = end ? 1.0f : 0.0f;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    // The position is that of the pivot, so its distance from the chosen edge is added to the
    // inset. Right edge, inset 20, size 80 and pivot 0.5 give -60, which puts the right side at
    // -20.
    _anchoredPosition[axis] = end ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    SyncHierarchy();
    DirtyIfChanged(before);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() {
    Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
            Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    // TransformPoint goes through the stored local positions, so these must be current for the
    // whole ancestor chain.
    Sync();
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

// Takes the extremes of the four corners because a rotation or negative scale can change which
// corner is lowest or leftmost.
Rect RectTransform::WorldRect() {
    auto c = GetWorldCorners();
    float xMin = c[0].x, xMax = c[0].x, yMin = c[0].y, yMax = c[0].y;
    for (auto& p : c) {
        xMin = Mathf::Min(xMin, p.x);
        xMax = Mathf::Max(xMax, p.x);
        yMin = Mathf::Min(yMin, p.y);
        yMax = Mathf::Max(yMax, p.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace Engine
