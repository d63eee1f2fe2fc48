/*
 * Gives objects a simple mesh and a coloured material, chosen from a constant table by template
 * address or described by the caller. For finds the row, and Give, GiveFloor and GiveShape all end
 * in AddShape, which adds the renderer. Only Give first checks whether the object is drawn
 * already. The table is searched in order, so the position of a row matters as much as its key.
 */
#include "scenes/LevelLooks.h"

#include <array>
#include <memory>

#include "core/flow/SegmentType.h"
#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Jolvo::Scenes {
namespace {
using Engine::Color;
using Engine::PrimitiveType;
using Engine::Vector3;

// Food is warm (orange, green), harm is purple, money gold, hard things brick and steel.
const std::array<LevelLook, 32> LOOKS = {{
    {"Floor", PrimitiveType::Box, {5.0f, 0.2f, 7.94f}, {0.0f, -0.1f, 3.97f}, Color(0.55f, 0.57f, 0.6f)},
    {"Virus", PrimitiveType::Sphere, {0.7f, 0.7f, 0.7f}, {0.0f, 0.35f, 0.0f}, Color(0.6f, 0.15f, 0.75f)},
    {"Coin", PrimitiveType::Cylinder, {0.6f, 0.08f, 0.6f}, {0.0f, 0.5f, 0.0f}, Color(1.0f, 0.82f, 0.1f)},
    {"Broccoli", PrimitiveType::Sphere, {0.6f, 0.6f, 0.6f}, {0.0f, 0.3f, 0.0f}, Color(0.2f, 0.7f, 0.2f)},
    {"Dumbbell", PrimitiveType::Cylinder, {0.3f, 0.7f, 0.3f}, {0.0f, 0.35f, 0.0f}, Color(0.25f, 0.25f, 0.3f)},
    {"Pickups/", PrimitiveType::Sphere, {0.6f, 0.6f, 0.6f}, {0.0f, 0.3f, 0.0f}, Color(1.0f, 0.55f, 0.1f)},
    {"GateGreen", PrimitiveType::Box, {0.65f, 2.4f, 0.15f}, {0.0f, 1.2f, 0.0f}, Color(0.2f, 0.8f, 0.3f)},
    {"GateRed", PrimitiveType::Box, {0.65f, 2.4f, 0.15f}, {0.0f, 1.2f, 0.0f}, Color(0.9f, 0.2f, 0.2f)},
    {"Gate", PrimitiveType::Box, {2.6f, 2.4f, 0.15f}, {0.0f, 1.2f, 0.0f}, Color(0.2f, 0.45f, 1.0f)},
    {"Glass", PrimitiveType::Box, {4.0f, 2.2f, 0.1f}, {0.0f, 1.1f, 0.0f}, Color(0.7f, 0.92f, 1.0f)},
    {"BrickChunkSmall",
     PrimitiveType::Box,
     {0.5f, 0.5f, 0.25f},
     {0.0f, 0.0f, 0.0f},
     Color(0.8f, 0.35f, 0.22f)},
    {"BrickChunk", PrimitiveType::Box, {0.9f, 0.9f, 0.45f}, {0.0f, 0.0f, 0.0f}, Color(0.72f, 0.27f, 0.18f)},
    {"Cheese", PrimitiveType::Box, {1.4f, 2.0f, 0.6f}, {0.0f, 1.0f, 0.0f}, Color(1.0f, 0.85f, 0.2f)},
    {"Spinner", PrimitiveType::Cylinder, {1.4f, 2.0f, 1.4f}, {0.0f, 1.0f, 0.0f}, Color(0.55f, 0.6f, 0.7f)},
    {"WallIron", PrimitiveType::Box, {1.4f, 2.5f, 0.5f}, {0.0f, 1.25f, 0.0f}, Color(0.4f, 0.42f, 0.48f)},
    {"DeadZone", PrimitiveType::Box, {12.0f, 0.5f, 16.0f}, {0.0f, -0.25f, 0.0f}, Color(0.1f, 0.1f, 0.2f)},
    {"SlideMarker", PrimitiveType::Box, {4.6f, 0.02f, 0.3f}, {0.0f, 0.01f, 0.0f}, Color(0.9f, 0.9f, 0.9f)},
    {"BeamBlock", PrimitiveType::Box, {1.0f, 0.3f, 0.3f}, {0.0f, 2.5f, 0.6f}, Color(0.45f, 0.45f, 0.5f)},
    {"HideBox", PrimitiveType::Box, {1.2f, 1.2f, 0.5f}, {0.0f, 0.6f, 0.0f}, Color(0.6f, 0.45f, 0.3f)},
    {"Windmill", PrimitiveType::Box, {0.3f, 3.0f, 0.3f}, {0.0f, 1.5f, 0.0f}, Color(0.9f, 0.9f, 0.95f)},
    {"Shelf", PrimitiveType::Box, {1.4f, 0.2f, 1.4f}, {0.0f, -0.1f, 0.0f}, Color(0.5f, 0.4f, 0.3f)},
    {"BrickCrate", PrimitiveType::Box, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, Color(0.72f, 0.27f, 0.18f)},
    {"Lift", PrimitiveType::Box, {4.6f, 0.2f, 0.5f}, {0.0f, 0.1f, 0.0f}, Color(0.3f, 0.6f, 0.9f)},
    {"BrickWall", PrimitiveType::Box, {4.0f, 2.0f, 0.5f}, {0.0f, 1.0f, 0.0f}, Color(0.72f, 0.27f, 0.18f)},
    {"Wall", PrimitiveType::Box, {1.2f, 2.5f, 0.5f}, {0.0f, 1.25f, 0.0f}, Color(0.72f, 0.27f, 0.18f)},
    {"Enemy", PrimitiveType::Capsule, {0.8f, 1.8f, 0.8f}, {0.0f, 0.9f, 0.0f}, Color(0.85f, 0.1f, 0.1f)},
    {"Girl", PrimitiveType::Capsule, {0.7f, 1.7f, 0.7f}, {0.0f, 0.85f, 0.0f}, Color(0.95f, 0.4f, 0.65f)},
    {"Drone", PrimitiveType::Box, {0.8f, 0.3f, 0.8f}, {0.0f, 1.5f, 0.0f}, Color(0.3f, 0.3f, 0.35f)},
    {"Beam", PrimitiveType::Cylinder, {0.4f, 4.0f, 0.4f}, {0.0f, 1.0f, 0.0f}, Color(0.45f, 0.45f, 0.5f)},
    {"Trampoline", PrimitiveType::Cylinder, {2.0f, 0.3f, 2.0f}, {0.0f, 0.15f, 0.0f}, Color(0.1f, 0.8f, 0.8f)},
    {"Finish", PrimitiveType::Box, {5.0f, 0.25f, 2.0f}, {0.0f, 0.0f, 1.0f}, Color(1.0f, 1.0f, 1.0f)},
    {"", PrimitiveType::Box, {0.8f, 0.8f, 0.8f}, {0.0f, 0.4f, 0.0f}, Color(1.0f, 0.0f, 1.0f)},
}};

// Only the shape and the key are read from the look; size, centre and colour come separately so
// that a floor can override its row. A renderer is added on each call, so a second call on the
// same object adds another.
void AddShape(Engine::GameObject& go, const LevelLook& look, const Vector3& size, const Vector3& center,
              const Color& color) {
    auto& renderer = go.AddComponent<Engine::MeshRenderer>();
    // Size and centre go into the mesh itself, leaving the object's transform and its children's
    // scale untouched.
    renderer.SetSharedMesh(Engine::Primitive::MakeMesh(look.shape, size, center));
    // Each call makes its own material, so recolouring one object does not tint others. The key is
    // copied into a string, so the view need not outlive the call.
    auto material = std::make_shared<Engine::Material>(std::string(look.key.empty() ? "Unknown" : look.key));
    material->SetColor(color);
    renderer.SetSharedMaterial(std::move(material));
}
}  // namespace

const LevelLook& LevelLooks::For(std::string_view address) {
    // The first key found anywhere in the address wins, with case respected, so a longer key must
    // stand before a shorter one it contains: GateGreen before Gate, BrickChunkSmall before
    // BrickChunk, BeamBlock before Beam. "Obstacles/GlassWall" contains both Glass and Wall and
    // gets the glass look because that row comes first.
    for (const LevelLook& look : LOOKS)
        if (address.find(look.key) != std::string_view::npos) return look;
    // The fallback is whichever row is last, so new rows go above it and the array's written size
    // must grow with them.
    return LOOKS.back();
}

void LevelLooks::Give(Engine::GameObject& placed, std::string_view address) {
    // The search covers the children too, so a template with one drawn part gets no placeholder
    // shape over it.
    if (!placed.GetComponentsInChildren<Engine::Renderer>(true).empty()) return;
    const LevelLook& look = For(address);
    AddShape(placed, look, look.size, look.center, look.color);
}

void LevelLooks::GiveFloor(Engine::GameObject& segment, SegmentType type, float length) {
    // A segment without length gets no renderer at all, rather than a flat or inverted box.
    if (length <= 0.0f) return;
    // The box starts at the root and its top is at y 0: a length of 7.94 puts the centre at z 3.97
    // and y -0.1. The Floor row supplies just the shape and the material's name, since the colour
    // follows the segment type.
    AddShape(segment, For("Floor"), Vector3(FLOOR_WIDTH, FLOOR_THICKNESS, length),
             Vector3(0.0f, -0.5f * FLOOR_THICKNESS, 0.5f * length), FloorColor(type));
}

Color LevelLooks::FloorColor(SegmentType type) {
    switch (type) {
        case SegmentType::Start:
            return Color(0.4f, 0.75f, 0.4f);
        case SegmentType::FinishConnect:
            return Color(0.95f, 0.85f, 0.3f);
        case SegmentType::Pit:
            return Color(0.3f, 0.3f, 0.3f);
        // Other types share the table's colour, so changing the Floor row recolours their floors
        // as well.
        default:
            return For("Floor").color;
    }
}

void LevelLooks::GiveShape(Engine::GameObject& go, PrimitiveType shape, const Vector3& size,
                           const Vector3& center, const Color& color, std::string_view name) {
    // A temporary look carries the caller's name as its key, which AddShape uses for the material;
    // an empty name becomes "Unknown". Existing renderers are not checked, so callers use this on
    // objects not yet drawn.
    AddShape(go, LevelLook{name, shape, size, center, color}, size, center, color);
}

}  // namespace Jolvo::Scenes
