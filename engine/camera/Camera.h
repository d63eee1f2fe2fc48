#pragma once
// A perspective camera looking along its object's forward (+Z), +Y up.
//
// - Viewport coordinates run from (0, 0) at the bottom left to (1, 1) at the
//   top right; screen coordinates are pixels of Screen (bottom left origin).
//   The z of a viewport or screen point is the distance along the camera's
//   forward, in world units.
// - Main() is the first enabled camera whose object is tagged "MainCamera".
// - Each of the 32 layers may have its own cull distance (0: the far plane).
#include <array>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Camera : public Behaviour {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    static Camera* Main();
    static const std::vector<Camera*>& AllCameras();

    // Vertical field of view in degrees, kept in [1, 179].
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = Mathf::Clamp(degrees, 1.0f, 179.0f); }
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float d) { _near = d; }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float d) { _far = d; }
    // Width over height: the screen's unless set (ResetAspect goes back to it).
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0.0f; }
    int PixelWidth() const;
    int PixelHeight() const;
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    float Depth() const { return _depth; }
    void SetDepth(float d) { _depth = d; }

    const std::array<float, 32>& LayerCullDistances() const { return _layerCull; }
    // Negative distances count as 0.
    void SetLayerCullDistances(const std::array<float, 32>& distances);
    // Spherical: cull by straight-line distance; otherwise by depth along forward.
    bool LayerCullSpherical() const { return _cullSpherical; }
    void SetLayerCullSpherical(bool v) { _cullSpherical = v; }
    // True when a point on `layer` is not drawn: outside the view, beyond the
    // layer's cull distance (or the far plane), or the layer is not in the mask.
    bool IsCulled(Vector3 worldPoint, int layer) const;

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // A ray from the near plane through the point, away from the camera.
    Ray ViewportPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;

    // View space looks down -Z (the graphics convention); the projection maps depth to [-1, 1].
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    float _aspect = 0.0f;
    int _cullingMask = -1;
    float _depth = -1.0f;
    std::array<float, 32> _layerCull{};
    bool _cullSpherical = false;
};

}  // namespace Engine
