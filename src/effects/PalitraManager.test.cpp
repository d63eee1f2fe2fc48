/*
 * Checks the palette index arithmetic on its own, then a live manager together with its appliers.
 * The fixture builds palettes whose colours differ by one shade, so a test can tell from a colour
 * which palette was applied. The scene tests set the saved level or leave out the palettes, raise
 * the game event, create appliers and step a frame before reading what they show.
 */
#include "effects/PalitraManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/flow/GameEvents.h"
#include "core/saves/SavesTestStore.h"
#include "effects/Coloring.h"
#include "effects/ColoringLabelColorFont.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/RenderSettings.h"
#include "engine/anim/Shader.h"
#include "engine/scene/GameObject.h"

namespace {

using JolvoManager::Palitra::Coloring;
using JolvoManager::Palitra::ColoringLabelColorFont;
using JolvoManager::Palitra::PalitraAsset;
using JolvoManager::Palitra::PalitraManager;
using Modules::Saves::Saves;

// Covers both sides of a block's edge: with period 6, level 5 is the last of block 0 and level 6
// the first of block 1. Level 24 opens block 4, which wraps to palette 0. A negative period counts
// as 1 as well, so level 5 with 4 palettes gives 1.
TEST(PalitraIndex, BlocksOfLevelsCycleThroughThePalettes) {
    struct Case {
        int level, period, count, index;
    };
    const Case cases[] = {
        {0, 6, 4, 0},  {5, 6, 4, 0},  {6, 6, 4, 1}, {17, 6, 4, 2}, {23, 6, 4, 3}, {24, 6, 4, 0},
        {29, 6, 4, 0}, {3, 1, 4, 3},  {4, 1, 4, 0}, {0, 3, 1, 0},  {7, 0, 4, 3},  // a period of 0 counts as 1
        {5, -2, 4, 1}, {9, 6, 0, -1},  // no palettes: nothing selected
    };
    for (const Case& c : cases)
        EXPECT_EQ(PalitraManager::IndexFor(c.level, c.period, c.count), c.index)
            << "level " << c.level << ", period " << c.period << ", palettes " << c.count;
}

class PalitraManagerTest : public Modules::Saves::SavesTestStore {
protected:
    // The shade goes into red for the title, green for the fog and blue for the shadow, so a value
    // that reached the wrong place would not compare equal.
    static std::shared_ptr<const PalitraAsset> Palette(float shade) {
        auto p = std::make_shared<PalitraAsset>();
        JolvoManager::Palitra::PalitraMaterial floor;
        floor._key = "Floor";
        floor._materials.push_back({"Floor", "Standard", Engine::Color(shade, shade, shade, 1.0f)});
        p->_palitras.push_back(floor);
        p->_palitrasColor.push_back({"Title", Engine::Color(shade, 0.0f, 0.0f, 1.0f)});
        p->ColorFog = Engine::Color(0.0f, shade, 0.0f, 1.0f);
        p->colorShadow = Engine::Color(0.0f, 0.0f, shade, 1.0f);
        return p;
    }
    // The palettes can be filled in after AddComponent because nothing is selected until the event
    // or a first lookup. Shade 0.2 marks index 1.
    PalitraManager& Manager() {
        auto& manager = Engine::GameObject::Create("PalitraManager")->AddComponent<PalitraManager>();
        manager._palitras = {Palette(0.1f), Palette(0.2f)};
        return manager;
    }
    // The material's name serves as a marker: if it still reads "Authored" after a frame, the
    // applier changed nothing.
    Engine::MeshRenderer& Floor(const char* key) {
        auto* go = Engine::GameObject::Create("Floor");
        auto& renderer = go->AddComponent<Engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Engine::Material>("Authored"));
        go->AddComponent<Coloring>()._key = key;
        return renderer;
    }
};

TEST_F(PalitraManagerTest, TheLevelsPaletteReachesTheAppliersTheSkyFogAndShadow) {
    Saves::LevelComplete().SetValue(1);  // without game settings the period is 1: palette 1
    PalitraManager& manager = Manager();
    // Fog, shadow and index are checked before any frame is stepped, since the selection sets them
    // during the event itself.
    GameEvents::OnGamePalitra.Invoke();
    EXPECT_EQ(PalitraManager::SelectIndexPalitra, 1);
    EXPECT_EQ(Engine::RenderSettings::FogColor(), Engine::Color(0.0f, 0.2f, 0.0f, 1.0f));
    EXPECT_EQ(Engine::Shader::GetGlobalColor(PalitraManager::SHADOW_COLOR),
              Engine::Color(0.0f, 0.0f, 0.2f, 1.0f));
    Engine::MeshRenderer& a = Floor("Floor");
    Engine::MeshRenderer& b = Floor("Floor");
    Engine::MeshRenderer& missing = Floor("Wall");
    auto* label = Engine::GameObject::Create("Title");
    auto& text = label->AddComponent<Engine::Text>();
    text.SetColor(Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    auto& title = label->AddComponent<ColoringLabelColorFont>();
    title._key = "Missing";
    title._text = &text;
    StepFrame();
    ASSERT_EQ(a.SharedMaterials().size(), 1u);
    EXPECT_EQ(a.SharedMaterials()[0]->Color(), Engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
    // Compares pointers, not colours: equal but separate materials would fail.
    EXPECT_EQ(a.SharedMaterials()[0], b.SharedMaterials()[0]) << "the very same material for one key";
    EXPECT_EQ(missing.SharedMaterials()[0]->Name(), "Authored") << "a missing key leaves the authored value";
    EXPECT_EQ(text.GetColor(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));

    // Held through a Ref because the object is gone after the next frame, and a plain reference
    // could not be tested for that.
    Engine::Ref<PalitraManager> second =
        &Engine::GameObject::Create("Second")->AddComponent<PalitraManager>();
    StepFrame();
    EXPECT_EQ(PalitraManager::Instance(), &manager);
    EXPECT_FALSE(bool(second)) << "a second manager removes itself";
}

// With an empty list IndexFor gives -1, both at the event and when the applier's own lookup tries
// to select again, so the applier receives null.
TEST_F(PalitraManagerTest, NoPalettesSelectNothingAndAppliersKeepTheirLook) {
    auto& manager = Engine::GameObject::Create("PalitraManager")->AddComponent<PalitraManager>();
    GameEvents::OnGamePalitra.Invoke();
    EXPECT_EQ(manager.SelectedPalitra(), nullptr);
    Engine::MeshRenderer& floor = Floor("Floor");
    StepFrame();
    EXPECT_EQ(floor.SharedMaterials()[0]->Name(), "Authored");
}

}  // namespace
