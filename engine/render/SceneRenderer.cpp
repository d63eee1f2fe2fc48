/*
 * Turns meshes, characters and particles into clip-space triangles and points for the framebuffer.
 * A draw clears to the sky, builds one view-projection matrix, then goes through the mesh
 * renderers, the characters and the particles; the depth test, not this order, decides what is in
 * front. Meshes, bodies and bones share one shape step, which places the unit geometry, finds each
 * face's outward side, drops back faces and lights the rest. Only scratch buffers, one set per
 * thread, outlive a draw.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/MeshRenderer.h"
#include "engine/anim/Primitive.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/PrimitiveGeometry.h"
#include "engine/scene/GameObject.h"

namespace Engine::Render {
namespace {
// Towards the light: from above, a little from the left and the front.
const Vector3 LIGHT = Vector3(-0.3f, 1.0f, -0.45f).Normalized();
// The body's colour when its material sets none.
const Color SKIN = Color(0.96f, 0.76f, 0.62f);
const Color BONE = Color(0.35f, 0.25f, 0.2f);
constexpr float BONE_SIZE = 0.07f;
constexpr float BODY_RADIUS = 0.22f;

// With w = 1 the matrix's translation applies to the point.
Vector4 Clip(const Matrix4x4& viewProjection, const Vector3& p) {
    return viewProjection * Vector4(p.x, p.y, p.z, 1.0f);
}

Color Shade(const Color& c, float light) {
    return {c.r * light, c.g * light, c.b * light, 1.0f};
}

// The colour a renderer's material shows; `fallback` when it sets none.
Color MaterialColor(const Renderer& renderer, const Color& fallback) {
    auto material = renderer.SharedMaterial();
    if (!material || !material->HasProperty(Material::COLOR)) return fallback;
    return material->Color();
}

// One shape `size` across around `center`, in the space of `toWorld`.
void DrawShape(Framebuffer& target, const Matrix4x4& viewProjection, const Vector3& eye,
               const Matrix4x4& toWorld, PrimitiveType type, const Vector3& center, const Vector3& size,
               const Color& colour) {
    const PrimitiveGeometry& g = PrimitiveGeometry::Of(type);
    // Kept between calls to save allocations. Both are resized and refilled for each shape, so no
    // old vertex is read.
    thread_local std::vector<Vector3> world;
    thread_local std::vector<Vector4> clip;
    world.resize(g.vertices.size());
    clip.resize(g.vertices.size());
    for (size_t i = 0; i < g.vertices.size(); ++i) {
        world[i] = toWorld.MultiplyPoint3x4(center + PrimitiveGeometry::Place(g.vertices[i], type, size));
        clip[i] = Clip(viewProjection, world[i]);
    }
    const Vector3 middle = toWorld.MultiplyPoint3x4(center);
    // A plane has no inside, so it is never culled and shows from both sides.
    const bool closed = type != PrimitiveType::Plane;
    for (const auto& t : g.triangles) {
        const Vector3 &a = world[t[0]], &b = world[t[1]], &c = world[t[2]];
        Vector3 normal = Vector3::Cross(b - a, c - a);
        float length = normal.Magnitude();
        // Skips faces without area, such as the sphere's doubled equator, which have no normal;
        // written this way round it also drops a NaN length.
        if (!(length > 0.0f)) continue;
        normal = normal / length;
        // The shapes are convex: the outward side faces away from the middle.
        if (closed && Vector3::Dot(normal, (a + b + c) / 3.0f - middle) < 0.0f) normal = -normal;
        // Turns a plane's normal to the viewer, so the side being seen is the one that is lit.
        if (!closed && Vector3::Dot(normal, eye - a) < 0.0f) normal = -normal;
        if (closed && Vector3::Dot(normal, eye - a) < 0.0f) continue;  // a back face
        // Light runs from 0.55 for faces turned away to 1 for faces straight towards it. An upward
        // face has a dot product of about 0.88 and gets 0.55 + 0.45 * 0.88 = 0.95.
        float light = 0.55f + 0.45f * std::max(0.0f, Vector3::Dot(normal, LIGHT));
        target.DrawTriangle(clip[t[0]], clip[t[1]], clip[t[2]], Framebuffer::Pack(Shade(colour, light)));
    }
}

// How much a body-size shape widens (+) or narrows (-) the body at full weight.
float GirthOf(const std::string& shape) {
    // Tested first, so a name holding both "Thin" and "Big" narrows the body. The match is
    // case-sensitive, and 0 means the shape does not concern body size.
    if (shape.find("Thin") != std::string::npos) return -0.45f;
    if (shape.find("Fat") != std::string::npos || shape.find("Big") != std::string::npos) return 0.8f;
    return 0.0f;
}
}  // namespace

void SceneRenderer::Draw(Framebuffer& target) {
    target.Clear(SKY);
    if (const Camera* camera = Camera::Main()) Draw(target, *camera);
}

void SceneRenderer::Draw(Framebuffer& target, const Camera& camera) {
    target.Clear(SKY);
    // The right-hand matrix applies first: world to camera, then projection.
    const Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    const Vector3 eye = camera.GetTransform().Position();
    for (const MeshRenderer* r : GameObject::FindObjectsOfType<MeshRenderer>())
        if (r->Enabled()) DrawMesh(target, viewProjection, eye, *r);
    for (const SkinnedMeshRenderer* r : GameObject::FindObjectsOfType<SkinnedMeshRenderer>())
        if (r->Enabled()) DrawCharacter(target, viewProjection, eye, *r);
    // Pixels covered by one world unit at w = 1; dividing by a point's w gives its size on screen.
    // With 1.73 in the matrix and 160 rows this is 138, so a 0.3 particle at w = 5 is about 8
    // pixels wide.
    const float pixelsPerUnit = camera.ProjectionMatrix()(1, 1) * 0.5f * float(target.Height());
    for (const ParticleSystem* s : GameObject::FindObjectsOfType<ParticleSystem>()) {
        if (s->ParticleCount() == 0) continue;
        thread_local std::vector<Particle> particles;
        particles.resize(size_t(s->ParticleCount()));
        // Only the first n entries are used below.
        int n = s->GetParticles(particles);
        // Local particles are stored relative to their system and must go through its transform;
        // the others are already in world space.
        const bool local = s->SimulationSpace() == ParticleSystemSimulationSpace::Local;
        const Matrix4x4 toWorld = s->GetTransform().LocalToWorldMatrix();
        for (int i = 0; i < n; ++i) {
            Vector3 p = local ? toWorld.MultiplyPoint3x4(particles[i].Position()) : particles[i].Position();
            Vector4 clip = Clip(viewProjection, p);
            // At or behind the eye there is no valid size: the division below would give infinity
            // or a negative number.
            if (clip.w <= 0.0f) continue;
            Color c = particles[i].CurrentColor();
            // At least 2 pixels, so distant particles do not vanish. Their alpha is dropped and
            // they are drawn opaque.
            target.DrawPoint(clip, std::max(2.0f, particles[i].StartSize() * pixelsPerUnit / clip.w),
                             Framebuffer::Pack(Color(c.r, c.g, c.b, 1.0f)));
        }
    }
}

void SceneRenderer::DrawMesh(Framebuffer& target, const Matrix4x4& viewProjection, const Vector3& eye,
                             const MeshRenderer& renderer) {
    const auto& mesh = renderer.SharedMesh();
    if (!mesh) return;
    auto type = Primitive::Of(*mesh);
    // A mesh that is not a simple shape is left out of the picture.
    if (!type) return;
    const Bounds& bounds = mesh->Bounds();
    // The bounds supply the shape's centre and size in the mesh's own space; the transform then
    // places it in the world.
    DrawShape(target, viewProjection, eye, renderer.GetTransform().LocalToWorldMatrix(), *type,
              bounds.Center(), bounds.Size(), MaterialColor(renderer, Color(0.8f, 0.8f, 0.8f)));
}

void SceneRenderer::DrawCharacter(Framebuffer& target, const Matrix4x4& viewProjection, const Vector3& eye,
                                  const SkinnedMeshRenderer& renderer) {
    const auto& mesh = renderer.SharedMesh();
    float girth = 1.0f;
    bool body = false;
    // A missing mesh skips the loop, leaves `body` false and so ends at the return below.
    for (int i = 0; mesh && i < mesh->BlendShapeCount(); ++i) {
        float share = GirthOf(mesh->GetBlendShapeName(i));
        if (share == 0.0f) continue;
        // Having such a shape is what makes a body, even at weight 0; the weight only changes the
        // girth.
        body = true;
        girth += share * renderer.GetBlendShapeWeight(i) / 100.0f;
    }
    std::vector<Transform*> bones = renderer.Bones();
    // Bones may hold null entries, and the loops below dereference each one.
    std::erase(bones, nullptr);
    if (!body || bones.empty()) return;
    // The body spans the bones; the capsule stands upright in the character's turn.
    const float big = std::numeric_limits<float>::max();
    // Starts inside out, so the first bone sets both corners.
    Vector3 low(big, big, big), high(-big, -big, -big);
    for (Transform* bone : bones) {
        low = Vector3::Min(low, bone->Position());
        high = Vector3::Max(high, bone->Position());
    }
    const Transform& root = renderer.GetTransform();
    const Matrix4x4 identity = Matrix4x4::Identity();
    // The clamp keeps the radius between 0.088 and 0.55, so stacked or negative weights cannot
    // turn the body inside out.
    const float radius = BODY_RADIUS * std::clamp(girth, 0.4f, 2.5f);
    const Vector3 center = (low + high) * 0.5f;
    // One bone size is added at each end: bones from -0.9 to 0.9 give 1.8 + 0.14 = 1.94. The lower
    // limit of two radii keeps the capsule at least as tall as it is wide.
    const float height = std::max(high.y - low.y + 2.0f * BONE_SIZE, 2.0f * radius);
    DrawShape(target, viewProjection, eye, Matrix4x4::TRS(center, root.Rotation(), Vector3::One()),
              PrimitiveType::Capsule, Vector3::Zero(), Vector3(2.0f * radius, height, 2.0f * radius),
              MaterialColor(renderer, SKIN));
    // Bone positions are already in world space, hence the identity matrix; the boxes stay aligned
    // to the world axes however a bone is turned.
    for (Transform* bone : bones)
        DrawShape(target, viewProjection, eye, identity, PrimitiveType::Box, bone->Position(),
                  Vector3(BONE_SIZE, BONE_SIZE, BONE_SIZE), BONE);
}

}  // namespace Engine::Render
