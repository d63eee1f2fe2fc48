/*
 * Builds the floor glass and the glass wall as object trees and hands both builder functions to
 * the template registry. Each builder puts a trigger box on a root, lays out a grid of pieces
 * through AddPiece, and adds the obstacle component last, pointing it at parts of the same tree.
 * The floor glass is drawn by its pieces alone, while the wall has a whole pane besides them.
 * Register defines the layers first because the builders assign them.
 */
#include "scenes/GlassTemplates.h"

#include "engine/anim/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "runner/obstacles/FloorGlassObstacle.h"
#include "runner/obstacles/Glass.h"
#include "runner/obstacles/Glass_Vertical.h"
#include "runner/obstacles/WallGlassObstacle.h"
#include "scenes/GameLayers.h"
#include "scenes/LevelLooks.h"
#include "scenes/ObstacleTemplates.h"
#include "scenes/TemplateParts.h"

namespace Jolvo::Scenes {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;
using Engine::Vector3;

constexpr float TRACK_WIDTH = TemplateParts::TRACK_WIDTH;
const Color GLASS_COLOR(0.7f, 0.92f, 1.0f);

// A piece of glass: a kinematic body on the glass layer, drawn as a thin box.
GameObject& AddPiece(GameObject& parent, Vector3 at, Vector3 size) {
    // Set again with each piece, so a builder that uses AddPiece need not remember it; without it
    // the character would run into the pieces' boxes.
    Engine::Physics::IgnoreLayerCollision(GameLayers::GLASS, GameLayers::PLAYER);
    auto* piece = GameObject::CreateChild(Glass::PIECE_NAME, parent.GetTransform());
    piece->SetLayer(GameLayers::GLASS);
    piece->GetTransform().SetLocalPosition(at);
    // A kinematic body ignores gravity and forces, so the pieces hang in place as built.
    piece->AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    ObstacleTemplates::AddBox(*piece, size, Vector3::Zero(), false);
    // The colour is passed in, so the name only labels the material and no row of the look table
    // is searched.
    LevelLooks::GiveShape(*piece, PrimitiveType::Box, size, Vector3::Zero(), GLASS_COLOR, "Glass");
    return *piece;
}

GameObject* BuildFloorGlass(Engine::Scene& scene) {
    constexpr float LENGTH = 7.94f, WIDTH = LevelLooks::FLOOR_WIDTH;
    constexpr int COLUMNS = 5, ROWS = 8;
    auto* root = GameObject::Create("GlassFloor", &scene);
    ObstacleTemplates::AddBox(*root, Vector3(TRACK_WIDTH, 2.0f, LENGTH), Vector3(0.0f, 1.0f, 0.0f), true);
    auto* floor = GameObject::CreateChild("FloorCollider", root->GetTransform());
    floor->SetLayer(GameLayers::ROAD);
    // The top face lies at -0.1 + 0.2 / 2 = 0, level with the root and with the top of the pieces.
    auto& solid =
        ObstacleTemplates::AddBox(*floor, Vector3(WIDTH, 0.2f, LENGTH), Vector3(0.0f, -0.1f, 0.0f), false);
    auto* paneObject = GameObject::CreateChild("Glass", root->GetTransform());
    auto& pane = paneObject->AddComponent<Glass>();
    pane._weightRange = {0, 5, 10, 15, 20, 25};
    // Each piece is 0.02 smaller than its cell, which leaves a thin seam: 5 / 5 - 0.02 = 0.98 wide
    // and 7.94 / 8 - 0.02 = 0.9725 long.
    const Vector3 size(WIDTH / COLUMNS - 0.02f, 0.08f, LENGTH / ROWS - 0.02f);
    // The half steps centre each piece in its cell: columns run from x -2 to 2, and the first row
    // is at z -3.97 + 0.49625 = -3.47375.
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column)
            AddPiece(*paneObject,
                     Vector3(-WIDTH / 2.0f + (float(column) + 0.5f) * WIDTH / COLUMNS, -0.04f,
                             -LENGTH / 2.0f + (float(row) + 0.5f) * LENGTH / ROWS),
                     size);
    auto& obstacle = root->AddComponent<FloorGlassObstacle>();
    obstacle._glass = &pane;
    obstacle._colliderFloor = &solid;
    return root;
}

GameObject* BuildGlassWall(Engine::Scene& scene) {
    constexpr int COLUMNS = 4, ROWS = 3;
    constexpr float HEIGHT = 2.4f;
    auto* root = GameObject::Create("GlassWall", &scene);
    // The trigger is 0.6 deep and the pane 0.1, so it reaches 0.3 - 0.05 = 0.25 beyond the pane on
    // either side and is entered before the glass.
    ObstacleTemplates::AddBox(*root, Vector3(TRACK_WIDTH, 2.5f, 0.6f), Vector3(0.0f, 1.25f, 0.0f), true);
    auto& wall = root->AddComponent<Glass_Vertical>();
    auto* paneObject = GameObject::CreateChild("Pane", root->GetTransform());
    // The pane is only drawn and gets no collider here.
    LevelLooks::GiveShape(*paneObject, PrimitiveType::Box, Vector3(TRACK_WIDTH, HEIGHT, 0.1f),
                          Vector3(0.0f, HEIGHT / 2.0f, 0.0f), GLASS_COLOR, "Glass");
    auto* holder = GameObject::CreateChild("Pieces", root->GetTransform());
    // Rows are 2.4 / 3 = 0.8 high, so a piece is 0.78 high and the centres lie at y 0.4, 1.2 and
    // 2.0.
    const Vector3 size(TRACK_WIDTH / COLUMNS - 0.02f, HEIGHT / ROWS - 0.02f, 0.1f);
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            GameObject& piece =
                AddPiece(*holder,
                         Vector3(-TRACK_WIDTH / 2.0f + (float(column) + 0.5f) * TRACK_WIDTH / COLUMNS,
                                 (float(row) + 0.5f) * HEIGHT / ROWS, 0.0f),
                         size);
            // The lookup relies on AddPiece having given the piece its renderer; the list runs row
            // by row from the bottom.
            wall.piesesList.emplace_back(piece.GetComponent<Engine::MeshRenderer>());
        }
    auto* fxObject = GameObject::CreateChild("GlassFX", root->GetTransform());
    fxObject->GetTransform().SetLocalPosition(Vector3(0.0f, 1.2f, 0.0f));
    auto& fx = fxObject->AddComponent<Engine::ParticleSystem>();
    // With no loop and no play on awake the effect stays silent until it is played, then throws
    // its 24 particles at once.
    fx.SetLoop(false);
    fx.SetPlayOnAwake(false);
    fx.SetDuration(0.5f);
    fx.SetBursts({Engine::ParticleBurst{0.0f, 24}});
    wall.pieces = holder;
    wall.glass = paneObject;
    wall.GlassFX = &fx;
    auto& obstacle = root->AddComponent<WallGlassObstacle>();
    // Both components point at this one pane, so a change made through either shows in the other.
    obstacle._glassGO = paneObject;
    return root;
}

}  // namespace

void GlassTemplates::Register() {
    GameLayers::Define();
    Engine::Templates::Register("Obstacles/Glass", BuildFloorGlass);
    Engine::Templates::Register("Obstacles/GlassWall", BuildGlassWall);
}

}  // namespace Jolvo::Scenes
