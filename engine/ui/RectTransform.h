#pragma once
// The transform of an interface object: a rectangle placed relative to its
// parent's rectangle by anchors (fractions of the parent's rectangle), a pivot
// (a fraction of its own rectangle), an anchored position (of the pivot from
// the anchor reference point) and a size delta (size minus the anchors' span).
//
// The anchored values are what is stored; the transform's local position is
// kept in step with them whenever a rect transform is set or read (with its
// ancestors), and by each layout pass of its canvas, so a parent that changes
// size moves its children as their anchors say. A local or world position
// written directly through Transform is taken over as a new anchored position
// at the next read. A change of anchors, pivot or size brings the children
// along at once; after a change of the screen size, plain Transform reads
// (Position()) see the old place until the next rect read or frame.
//
// A rect transform at the root of a screen-space canvas is driven by the
// canvas: the whole screen in canvas units (pixels divided by the scale factor),
// scaled back to pixels, so world coordinates on such a canvas are screen pixels.
//
// The layout of a canvas runs again only when something it depends on changed:
// a setter here that changes a value, a child added, removed or reordered, an
// object activated or deactivated, a local position written through Transform,
// a layout component's setting or enabled state, the screen or the scale.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"
#include "engine/tween/IAnchoredPositionTweenTarget.h"

namespace Engine {

class RectTransform : public Transform, public IAnchoredPositionTweenTarget {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 v);
    Vector2 TweenAnchoredPosition() const override {
        return const_cast<RectTransform*>(this)->AnchoredPosition();
    }
    void SetTweenAnchoredPosition(const Vector2& v) override { SetAnchoredPosition(v); }
    // The anchored position with the local z.
    Vector3 AnchoredPosition3D();
    void SetAnchoredPosition3D(const Vector3& v);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin();
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax();
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (its position is the lower-left corner relative to the pivot).
    Rect GetRect() const;
    // Sets the size along an axis, keeping the anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, inset from it, with the given size along that edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in local and world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners();
    std::array<Vector3, 4> GetWorldCorners();
    // The world corners' bounding rectangle (screen pixels on a screen-space canvas).
    Rect WorldRect();

    // The parent as a rect transform (null at the root or under a plain transform).
    RectTransform* ParentRect() const;
    // Brings the local position of this transform and its ancestors in line with
    // their anchored values, or of the whole subtree below.
    void Sync();
    void SyncHierarchy();

    // Tells the layout that this object's rectangle or what its layout reads changed.
    void SetLayoutDirty();
    // The same for the rect transform of a component's object (nothing under a plain transform).
    static void SetLayoutDirty(const Component& component);
    // Sets a field a component's layout reads; a new value makes the layout dirty.
    template <class T, class U>
    static void SetLayoutValue(const Component& owner, T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        SetLayoutDirty(owner);
    }

    RectTransform();
    ~RectTransform() override;

private:
    friend class LayoutRebuilder;
    struct Values {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        bool operator==(const Values&) const = default;
    };
    Values Current() const { return {_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta}; }
    void DirtyIfChanged(const Values& before);
    void ActivationChanged();
    void InternalActivate() override;
    void InternalDeactivate() override;
    void SyncSelf();
    void SyncSelf(const Rect& parentRect);
    void SyncHierarchy(const Rect& parentRect, bool activeOnly);
    Vector2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRectOrZero() const;
    Rect RectIn(const Rect& parentRect) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    // What the last sync wrote, to notice direct writes of the local position.
    Vector2 _syncedLocal;
    Vector2 _syncedReference;
    const Transform* _syncedParent = nullptr;
    bool _synced = false;
    bool _layoutDirty = true;
};

}  // namespace Engine
