#pragma once
// Draws the loaded scenes as the main camera sees them: every enabled mesh
// renderer whose mesh is a simple shape (Primitive) as that shape in its
// material's colour, each character (a skinned renderer with body-size blend
// shapes) as a capsule whose girth follows those shapes, its bones as small
// boxes, and the live particles as squares. Faces are lit by one fixed light
// (flat shading) and depth-tested.
#include <cstdint>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Framebuffer.h"

namespace Engine {
class Camera;
class MeshRenderer;
class SkinnedMeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Engine::Render {

class SceneRenderer {
public:
    // The sky behind everything.
    static constexpr uint32_t SKY = 0xff9fd3f0u;

    // Clears the picture to the sky and draws the scene from the main camera
    // (only the sky without one).
    static void Draw(Framebuffer& target);
    // From a given camera.
    static void Draw(Framebuffer& target, const Camera& camera);

private:
    static void DrawMesh(Framebuffer& target, const Matrix4x4& viewProjection, const Vector3& eye,
                         const MeshRenderer& renderer);
    static void DrawCharacter(Framebuffer& target, const Matrix4x4& viewProjection, const Vector3& eye,
                              const SkinnedMeshRenderer& renderer);
    static void DrawParticles(Framebuffer& target, const Matrix4x4& viewProjection,
                              const ParticleSystem& system);
};

}  // namespace Engine::Render
