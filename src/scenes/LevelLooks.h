#pragma once
// What the objects of a level look like when drawn: one table from a
// template's address to a simple shape, its size and a colour that tells what
// the object is (floor, food, virus, coin, wall, gate, glass, enemy...), applied
// where the level builder places an object, and a floor for every segment.
// An object that already has a renderer of its own keeps it. Adding a
// template: add its row here (the first row whose key the address contains).
#include <string>
#include <string_view>

#include "core/flow/SegmentType.h"
#include "engine/anim/Primitive.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
}

namespace Jolvo::Scenes {

struct LevelLook {
    std::string_view key;  // a part of the template's address
    Engine::PrimitiveType shape;
    Engine::Vector3 size;
    Engine::Vector3 center;  // of the shape, in the object's space
    Engine::Color color;
};

class LevelLooks {
public:
    static constexpr float FLOOR_WIDTH = 5.0f;
    static constexpr float FLOOR_THICKNESS = 0.2f;

    // The row for a template's address (the last row, "unknown", when none matches).
    static const LevelLook& For(std::string_view templateAddress);
    // Gives a placed object its shape unless it has a renderer already.
    static void Give(Engine::GameObject& placed, std::string_view templateAddress);
    // The floor of a segment, drawn by its root: `length` metres along z from the root.
    static void GiveFloor(Engine::GameObject& segment, SegmentType type, float length);
    // The colour of the floor of a segment of this kind.
    static Engine::Color FloorColor(SegmentType type);
    // Gives an object a shape of its own (a finish's floors and walls); `name` names its material.
    static void GiveShape(Engine::GameObject& go, Engine::PrimitiveType shape, const Engine::Vector3& size,
                          const Engine::Vector3& center, const Engine::Color& color, std::string_view name);
};

}  // namespace Jolvo::Scenes
