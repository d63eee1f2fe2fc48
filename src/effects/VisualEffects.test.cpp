/*
 * Checks scale pulses, global shader values, particle tints and the level-up glow by building
 * small scenes in code and stepping frames of fixed length. Components are configured before the
 * first step, so their first updates already see the test's values. Results are read back from
 * transforms, materials and the global shader state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "effects/BlinkFX.h"
#include "effects/LevelUp_FX.h"
#include "effects/Speaker.h"
#include "effects/Splash_FX.h"
#include "effects/WarpMaterials.h"
#include "engine/anim/Shader.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "runner/skins/PlayerCharacterSkinSettings.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class VisualEffectsTest : public Engine::Testing::EngineTest {};

// Each frame adds (1/60) / 0.5 = 1/30 to t, so 30 frames complete a pulse and the curve's end
// value 0.5 gives a scale of 1.5.
TEST_F(VisualEffectsTest, SpeakerPulsesEachPeriodWithOneFrameAtRest) {
    auto& speaker = GameObject::Create("Speaker")->AddComponent<Speaker>();
    speaker.anim = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
    speaker.period = 0.5f;
    // The second pass shows that the reset leaves t at exactly 0, so the next pulse again takes 30
    // frames.
    for (int pulse = 0; pulse < 2; ++pulse) {
        StepFrames(30);  // 30 frames of 1/60 s: t has reached 1
        EXPECT_NEAR(speaker.t, 1.0f, 1e-4f);
        EXPECT_NEAR(speaker.GetTransform().LocalScale().y, 1.5f, 1e-3f);
        StepFrame();
        EXPECT_EQ(speaker.t, 0.0f) << "the frame at rest";
    }
}

TEST_F(VisualEffectsTest, GlobalShaderValuesAndParticleTints) {
    auto* warp = GameObject::Create("Warp");
    warp->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 42.0f));
    warp->AddComponent<WarpMaterials>();
    auto& blink = GameObject::Create("Blink")->AddComponent<Jolvek::BlinkFX>();
    blink.blinkFX = 0.75f;
    auto* splash = GameObject::Create("Splash");
    auto& splashFx = splash->AddComponent<Splash_FX>();
    splashFx.col = {Engine::Color(1, 0, 0, 1), Engine::Color(0, 0, 1, 1)};
    // Differs from the initial nOld of -1, so the first Update applies the second colour, blue.
    splashFx.n = 1;
    // The child must exist before the first frame, because Splash_FX collects its particle systems
    // in Start only.
    auto* drop = GameObject::CreateChild("Drop", splash->GetTransform());
    drop->AddComponent<Engine::ParticleSystem>();
    auto& renderer = drop->AddComponent<Engine::ParticleSystemRenderer>();
    renderer.SetMaterial(std::make_shared<Engine::ParticleMaterial>());
    StepFrame();
    EXPECT_EQ(Engine::Shader::GetGlobalFloat(WarpMaterials::OFFSET_Z), 42.0f);
    EXPECT_EQ(Engine::Shader::GetGlobalFloat(Jolvek::BlinkFX::BLINK_FX), 0.75f);
    EXPECT_EQ(renderer.Material()->GetColor("_TintColor"), Engine::Color(0, 0, 1, 1));
    splashFx.n = 7;  // outside the list: nothing changes
    StepFrame();
    EXPECT_EQ(renderer.Material()->GetColor("_TintColor"), Engine::Color(0, 0, 1, 1));
}

// Runs the same setup twice, changing only the bone's name: with "Spine1" the effect must play,
// with "Spine" LevelUp must return false and leave particles and material alone.
TEST_F(VisualEffectsTest, LevelUpGlowsFromTheSpineAndARigWithoutItSkipsTheEffect) {
    Engine::Testing::LogCapture log;
    const PlayerCharacterSkinSettings skin;
    for (bool hasSpine : {true, false}) {
        SCOPED_TRACE(hasSpine);
        auto* character = GameObject::Create("Character");
        auto& refs = character->AddComponent<CharacterRigBonesReference>();
        auto* rig = GameObject::CreateChild("Rig", character->GetTransform());
        auto* spine = GameObject::CreateChild(hasSpine ? "Spine1" : "Spine", rig->GetTransform());
        spine->GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
        auto& body = rig->AddComponent<Engine::SkinnedMeshRenderer>();
        auto material = std::make_shared<Engine::Material>("Body");
        body.SetSharedMaterial(material);
        auto& fx = character->AddComponent<LevelUp_FX>();
        fx.rigRefs = &refs;
        fx.addCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        fx.fxOffset = Vector3(0.0f, 0.0f, 0.5f);
        auto* glow = GameObject::Create("Glow");
        auto& particles = glow->AddComponent<Engine::ParticleSystem>();
        // Without this the particles could already be playing, and IsPlaying would not show what
        // LevelUp did.
        particles.SetPlayOnAwake(false);
        fx.ps = &particles;
        // The bone references get the new rig before the effect that points to them through
        // rigRefs.
        refs.RigChanged(skin, rig->GetTransform());
        fx.RigChanged(skin, rig->GetTransform());
        EXPECT_EQ(fx.LevelUp(), hasSpine);
        EXPECT_EQ(particles.IsPlaying(), hasSpine);
        StepFrames(40);
        if (hasSpine) {
            // The bone is unrotated at z = 0, so its forward is the world z axis and the offset of
            // 0.5 is the expected z.
            EXPECT_NEAR(glow->GetTransform().Position().z, 0.5f, 1e-4f) << "offset along the bone's forward";
            EXPECT_GE(material->GetFloat(LevelUp_FX::ADD_FX), 1.0f)
                << "the last value is the curve at t >= 1";
        } else {
            // The property must be absent, not merely 0: the skipped effect never wrote to the
            // material.
            EXPECT_FALSE(material->HasProperty(LevelUp_FX::ADD_FX));
        }
        // Removed at once, so that the second pass starts without the first pass's character and
        // glow.
        Engine::Object::DestroyImmediate(character);
        Engine::Object::DestroyImmediate(glow);
    }
}

}  // namespace
