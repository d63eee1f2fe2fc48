/*
 * Projects points between world, viewport and screen space, and decides whether a point is culled.
 * Enabled cameras sit in one shared registry, in the order they were enabled; Main searches it,
 * and renderers reach the main camera through a callback installed on enable. Screen conversions
 * go through viewport space, so WorldToViewportPoint and ViewportToWorldPoint hold the perspective
 * math and must stay exact inverses.
 */
#include "engine/camera/Camera.h"

#include "engine/anim/Renderer.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Main() {
    for (Camera* c : Registry())
        if (c->GetGameObject().CompareTag(MAIN_CAMERA_TAG)) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() {
    return Registry();
}

void Camera::OnEnable() {
    // OnDisable must take this pointer out again, or Main would read a camera that is no longer
    // enabled.
    Registry().push_back(this);
    // Renderers test their visibility against the main camera.
    Renderer::SetMainCameraSource([]() -> std::optional<CameraView> {
        // The callback captures nothing and looks the camera up on each call, so it follows
        // changes of the main camera and outlives this one.
        Camera* main = Camera::Main();
        if (!main) return std::nullopt;
        CameraView view;
        view.position = main->GetTransform().Position();
        view.rotation = main->GetTransform().Rotation();
        view.fieldOfView = main->FieldOfView();
        view.aspect = main->Aspect();
        view.nearClipPlane = main->NearClipPlane();
        view.farClipPlane = main->FarClipPlane();
        return view;
    });
}
void Camera::OnDisable() {
    std::erase(Registry(), this);
}

float Camera::Aspect() const {
    // An aspect of 0 or less means the screen's own: 1080 x 1920 gives 0.5625. A screen of zero
    // height falls back to 1.
    if (_aspect > 0.0f) return _aspect;
    return Screen::Height() > 0 ? float(Screen::Width()) / float(Screen::Height()) : 1.0f;
}

int Camera::PixelWidth() const {
    return Screen::Width();
}
int Camera::PixelHeight() const {
    return Screen::Height();
}

void Camera::SetLayerCullDistances(const std::array<float, 32>& distances) {
    for (size_t i = 0; i < 32; ++i) _layerCull[i] = std::max(0.0f, distances[i]);
}

bool Camera::IsCulled(Vector3 worldPoint, int layer) const {
    // The range test comes first because a shift by a negative or too large layer is undefined.
    if (layer < 0 || layer > 31 || (_cullingMask & (1 << layer)) == 0) return true;
    Vector3 v = WorldToViewportPoint(worldPoint);
    if (v.z < _near || v.z > _far || v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f) return true;
    // A layer distance of 0 means no limit of its own, so the far plane applies.
    float limit = _layerCull[size_t(layer)] > 0.0f ? _layerCull[size_t(layer)] : _far;
    // The two measures differ off the axis: a point at (3, 0, 4) in camera space has depth 4 but
    // distance 5.
    float distance = _cullSpherical ? Vector3::Distance(worldPoint, GetTransform().Position()) : v.z;
    return distance > limit;
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Transform& t = GetTransform();
    Vector3 local = Quaternion::Inverse(t.Rotation()) * (position - t.Position());
    float tanHalf = Mathf::Tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    float z = local.z;
    // Keeps the divisions below finite at the camera's own plane and preserves the sign; the
    // returned z is still the true depth.
    float depth = Mathf::Abs(z) < 1e-6f ? (z < 0 ? -1e-6f : 1e-6f) : z;
    // Divides by half the view's width at this depth. At 90 degrees and aspect 1, x = 5 at depth
    // 10 gives 0.5, hence viewport x 0.75.
    float nx = local.x / (depth * tanHalf * Aspect());
    float ny = local.y / (depth * tanHalf);
    return {0.5f + 0.5f * nx, 0.5f + 0.5f * ny, z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const Transform& t = GetTransform();
    float tanHalf = Mathf::Tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    float z = position.z;
    // Undoes that division: viewport x 0.75 at depth 10 becomes 0.25 * 2 * 10 = 5 with the same
    // lens. At z = 0 every point falls on the camera itself.
    Vector3 local((position.x - 0.5f) * 2.0f * tanHalf * Aspect() * z,
                  (position.y - 0.5f) * 2.0f * tanHalf * z, z);
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    // The minimum of 1 avoids dividing by zero when the screen has no size.
    return {position.x / float(std::max(1, PixelWidth())), position.y / float(std::max(1, PixelHeight())),
            position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    return {position.x * float(PixelWidth()), position.y * float(PixelHeight()), position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    Vector3 onNear = ViewportToWorldPoint(Vector3(position.x, position.y, _near));
    // Same viewport point, one unit deeper; both lie on one line through the camera, so their
    // difference is the ray's direction.
    Vector3 far = ViewportToWorldPoint(Vector3(position.x, position.y, _near + 1.0f));
    return Ray(onNear, far - onNear);
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Scale is left at one so that a scaled object does not distort the view.
    Matrix4x4 placement = Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One());
    // The flip acts after the inverse: a point 10 ahead ends up at z = -10.
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * placement.Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return Matrix4x4::Perspective(_fieldOfView, Aspect(), _near, _far);
}

}  // namespace Engine
