/*
 * Computes world values by walking up the parent chain and turns world values back into local
 * ones, since only the local position, rotation and scale are stored. Sibling order lives in the
 * parent's child list, or for roots in the scene's object list. SetParent changes both ends of the
 * link, moves the objects between scenes when needed and refreshes the active state.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {
// Gives 0 on an axis where the divisor is 0, so a zero scale does not bring infinity or NaN into a
// position or scale.
Vector3 DivideSafe(const Vector3& a, const Vector3& b) {
    return Vector3(b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f, b.z != 0 ? a.z / b.z : 0.0f);
}
}  // namespace

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // Scale, then rotation, then translation; the parent does the same to the result. The inverse
    // has to undo these steps in reverse.
    Vector3 local = _localPosition + _localRotation * Vector3::Scale(_localScale, p);
    return _parent ? _parent->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // The recursion undoes the outermost ancestor first, then this transform's own offset,
    // rotation and scale.
    Vector3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
    return DivideSafe(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 local = _localRotation * Vector3::Scale(_localScale, v);
    return _parent ? _parent->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Vector3 inParent = _parent ? _parent->InverseTransformVector(v) : v;
    return DivideSafe(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

Vector3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& p) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // World is parent * local, so the parent's inverse goes on the left; quaternion products do
    // not commute.
    _localRotation = _parent ? Quaternion::Inverse(_parent->Rotation()) * q : q;
}

Vector3 Transform::LossyScale() const {
    // Multiplies the scales axis by axis and ignores rotations, so it cannot express the skew of a
    // child turned under an unevenly scaled parent.
    return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

void Transform::Translate(const Vector3& v, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(v) : v));
}

void Transform::Rotate(const Vector3& euler, Space relativeTo) {
    Quaternion r = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        _localRotation = _localRotation * r;
    else
        SetRotation(r * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - Position();
    // The squared length is compared, so a target nearer than about 1e-6 units gives no usable
    // direction and the rotation is kept.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(_children.size())) {
        Log::Errorf("Child index {} out of range on {}", index, Name());
        return nullptr;
    }
    return _children[size_t(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    size_t start = 0;
    // Each round takes one name: for "a/b" first a with start 0, then b with start 2. The first
    // child with a matching name is taken, and the search does not go back to try a later one of
    // the same name.
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view name = path.substr(start, slash - start);
        const Transform* next = nullptr;
        for (Transform* c : t->_children)
            if (c->Name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        start = slash + 1;
    }
    // An empty path never enters the loop and leaves t at this, which counts as not found.
    return t == this ? nullptr : const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& parent) const {
    // Starts at this, so a transform counts as its own child; SetParent relies on that to refuse
    // an object as its own parent.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &parent) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& sib = _parent->_children;
        return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
    }
    Scene* s = GetGameObject().GetScene();
    if (!s) return 0;
    int i = 0;
    for (auto& o : s->_objects) {
        if (o->GetTransform()._parent) continue;
        if (&o->GetTransform() == this) return i;
        ++i;
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        Scene* s = GetGameObject().GetScene();
        if (!s) return;
        // Roots keep creation order in the scene's list; move this root among them.
        auto& objs = s->_objects;
        auto self = std::find_if(objs.begin(), objs.end(), [this](const std::unique_ptr<GameObject>& o) {
            return &o->GetTransform() == this;
        });
        if (self == objs.end()) return;
        // The owning pointer is moved out before the erase; erasing the slot while it still owned
        // the object would destroy it.
        auto moved = std::move(*self);
        objs.erase(self);
        int i = 0;
        auto at = objs.begin();
        for (; at != objs.end(); ++at) {
            // The list holds children too. They are stepped over, so the index counts roots only;
            // past the last root the object goes to the end.
            if ((*at)->GetTransform()._parent) continue;
            if (i == index) break;
            ++i;
        }
        objs.insert(at, std::move(moved));
        return;
    }
    auto& sib = _parent->_children;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped after the removal: with three children SetAsLastSibling passes 3, which becomes 2,
    // the end of the shortened list.
    index = std::clamp(index, 0, int(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (_parent)
        SetSiblingIndex(int(_parent->_children.size()));
    else
        SetSiblingIndex(1 << 30);
}

void Transform::RemoveChild(Transform* child) {
    std::erase(_children, child);
}

void Transform::DetachChildren() {
    // A copy, because SetParent takes each child out of _children while the loop runs.
    auto children = _children;
    for (Transform* c : children) c->SetParent(nullptr, true);
}

std::string Transform::Path() const {
    std::string path = Name();
    for (const Transform* t = _parent; t; t = t->_parent) path = t->Name() + "/" + path;
    return path;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Errorf("Cannot parent {} under its own child {}", Name(), parent->Name());
        return;
    }
    // Read while the old parent is still linked; after the switch these would be computed against
    // the new one.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    if (_parent) _parent->RemoveChild(this);
    _parent = parent;
    if (parent) parent->_children.push_back(this);

    GameObject& go = GetGameObject();
    Scene* target = parent ? parent->GetGameObject().GetScene() : go.GetScene();
    if (target && target != go.GetScene()) {
        // The subtree moves into the parent's scene.
        Scene* from = go.GetScene();
        std::vector<GameObject*> subtree;
        std::function<void(GameObject*)> collect = [&](GameObject* g) {
            subtree.push_back(g);
            for (Transform* c : g->GetTransform()._children) collect(&c->GetGameObject());
        };
        collect(&go);
        for (GameObject* g : subtree) {
            auto it = std::find_if(from->_objects.begin(), from->_objects.end(),
                                   [g](const std::unique_ptr<GameObject>& p) { return p.get() == g; });
            if (it == from->_objects.end()) continue;
            target->_objects.push_back(std::move(*it));
            from->_objects.erase(it);
            g->_scene = target;
        }
    }
    if (worldPositionStays) {
        // Solved against the new parent: world (0, 0, 7) under an unrotated parent at (5, 0, 0)
        // with scale 1 becomes local (-5, 0, 7).
        SetPosition(worldPos);
        SetRotation(worldRot);
        _localScale = parent ? DivideSafe(worldScale, parent->LossyScale()) : worldScale;
    }
    // A root has no ancestor that could be inactive, so it counts as having an active parent.
    go.UpdateActiveInHierarchy(parent ? parent->GetGameObject().ActiveInHierarchy() : true);
}

}  // namespace Engine
