#pragma once
// The stand-in for a mesh collider: the convex hull of the given points, or a
// box of the given size when no points are set. (There are no render meshes
// here; a level gives the hull or the box its mesh would have.)
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Vector3> points);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    bool Convex() const { return _convex; }
    void SetConvex(bool convex) { _convex = convex; }
    ColliderShape Describe() const override;

private:
    std::vector<Vector3> _points;
    Vector3 _size = Vector3::One();
    bool _convex = true;
};

}  // namespace Engine
