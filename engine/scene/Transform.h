/*
 * Declares a transform that stores only values local to its parent and derives world values on
 * each call, so nothing has to be refreshed when an ancestor moves. World setters convert into the
 * parent's space and write the local fields. Parent and children point at each other, and
 * SetParent keeps both ends in step. These pointers own nothing; the scene's list holds the game
 * objects.
 */
#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p) { _localPosition = p; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q) { _localRotation = q; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s) { _localScale = s; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { _localRotation = Quaternion::Euler(e); }

    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
        SetPosition(p);
        SetRotation(q);
    }
    Vector3 LossyScale() const;

    // Unit axes turned by the world rotation; scale has no part in them.
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Applies rotation only, so the length is kept; TransformVector applies scale as well, and
    // TransformPoint also position.
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    // With Self the offset is turned by the world rotation but not scaled, so v is a world
    // distance in both spaces.
    void Translate(const Vector3& v, Space relativeTo = Space::Self);
    void Rotate(const Vector3& euler, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up()) {
        LookAt(target.Position(), worldUp);
    }

    Transform* Parent() const { return _parent; }
    // Re-parents (nullptr: a root of the object's scene). With worldPositionStays the
    // world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    int ChildCount() const { return int(_children.size()); }
    Transform* GetChild(int index) const;
    // The live list in sibling order. Re-parenting or reordering a child changes it, so copy it
    // before a loop that does either.
    const std::vector<Transform*>& Children() const { return _children; }
    // A child by name, or a path of names joined by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& parent) const;
    int GetSiblingIndex() const;
    // For a child the index is clamped to the parent's list; for a root it counts among the roots
    // of the scene.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // Names from the root down, joined by '/'.
    std::string Path() const;

private:
    friend class GameObject;
    friend class Runtime;
    // Drops only this side of the link; the caller has to change the child's _parent itself, as
    // SetParent does.
    void RemoveChild(Transform* child);
    Vector3 _localPosition = Vector3::Zero();
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale = Vector3::One();
    // Null for a root, whose local values are then its world values.
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace Engine
