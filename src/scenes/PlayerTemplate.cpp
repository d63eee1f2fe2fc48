/*
 * Builds the runner character from components and registers that builder under one address. The
 * root object carries the body, the collider and most of the behaviour, while its child "Model" is
 * what the skin and the body-shape components act on. Parts are created before the parts that
 * point to them: the rig index comes early because the skin loader, the effects and the handler
 * share it, and the handler comes last because it takes the slider, the animations and the collect
 * hint.
 */
#include "scenes/PlayerTemplate.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Templates.h"
#include "runner/AssGrow2.h"
#include "runner/InventoryEat.h"
#include "runner/JumpFx.h"
#include "runner/PlayerAnimations.h"
#include "runner/PlayerFx.h"
#include "runner/PlayerHandler.h"
#include "runner/PlayerPraise.h"
#include "runner/SurfaceSlider.h"
#include "runner/VibroPlayer.h"
#include "runner/obstacles/BeamFall.h"
#include "runner/obstacles/FanFx.h"
#include "runner/obstacles/WorldCollectComponent.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/CharacterSkinController.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "scenes/GameLayers.h"
#include "scenes/Scenes.h"

namespace Jolvo::Scenes {

void RegisterPlayerTemplate() {
    // The layers are defined ahead of the registration because the builder uses one by number and
    // looks another up by name.
    GameLayers::Define();
    // The lambda captures nothing and depends only on the scene it is given, so it can run after
    // this function has returned.
    Engine::Templates::Register(PLAYER_TEMPLATE, [](Engine::Scene& scene) {
        using Engine::GameObject;
        auto* root = GameObject::Create("PlayerCharacter", &scene);
        root->SetTag("Player");
        root->SetLayer(GameLayers::PLAYER);

        auto& body = root->AddComponent<Engine::Rigidbody>();
        body.SetMass(1.0f);
        body.SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
        auto& collider = root->AddComponent<Engine::CapsuleCollider>();
        collider.SetRadius(0.5f);
        collider.SetHeight(2.0f);
        // Half the height of 2, so the capsule spans y = 0 to 2 and the root's position is the
        // character's feet. A new height needs a new centre.
        collider.SetCenter(Engine::Vector3(0.0f, 1.0f, 0.0f));

        auto* model = GameObject::CreateChild("Model", root->GetTransform());
        auto& rigBones = root->AddComponent<CharacterRigBonesReference>();
        auto& skin = root->AddComponent<CharacterSkinController>();
        skin.SetRigParent(&model->GetTransform());
        skin.SetSkins(PlayerCharactersAllSkinsSettings::Load());
        skin.SetRigReferences(&rigBones);

        root->AddComponent<InventoryEat>();
        auto* buttFx = GameObject::CreateChild("ButtFX", root->GetTransform());
        auto& fx = root->AddComponent<PlayerFx>();
        fx.SetRigRefs(&rigBones);
        fx.SetButtFX(&buttFx->AddComponent<Engine::ParticleSystem>());
        // The arguments are start time, start value, end time and end value: at 50 the size is
        // 1.75, and the slide offset below is 0.25.
        fx.SetSizeButtFx(Engine::AnimationCurve::Linear(0.0f, 0.5f, 100.0f, 3.0f));
        fx.SetOffsetYAssSlide(Engine::AnimationCurve::Linear(0.0f, 0.0f, 100.0f, 0.5f));
        fx.SetFxOffset(Engine::Vector3(0.0f, 0.0f, -0.3f));
        root->AddComponent<VibroPlayer>().SetVibrationConfigFinish(
            Engine::AssetReference("Settings/Vibration/HeavyImpact"));
        root->AddComponent<PlayerPraise>().SetPraiseSettings(
            Engine::AssetReference("Settings/PraiseSettings"));
        // The tangents 4, 0 and -4 are the slope 4 - 8p at p = 0, 0.5 and 1, so the curve follows
        // the parabola exactly, with 0.75 at p = 0.25. Moving a key means recomputing its
        // tangents.
        auto& jump = root->AddComponent<JumpFx>();
        // The arc: up and down again over the hop, like 4p(1 - p).
        jump.SetYAnimation(Engine::AnimationCurve({Engine::Keyframe(0.0f, 0.0f, 4.0f, 4.0f),
                                                   Engine::Keyframe(0.5f, 1.0f, 0.0f, 0.0f),
                                                   Engine::Keyframe(1.0f, 0.0f, -4.0f, -4.0f)}));
        jump.SetHeight(2.0f);
        // The fans: lighter characters are blown further sideways and higher.
        auto& fan = root->AddComponent<FanFx>();
        // Falls from 3 at 0 to 1 at 40, so 20 gives 2; the height curve gives 3 there.
        fan.SetXSpeedAnimation(Engine::AnimationCurve::Linear(0.0f, 3.0f, 40.0f, 1.0f));
        // Equal ends make this curve and the next one constant at 1.
        fan.SetZSpeedAnimation(Engine::AnimationCurve::Linear(0.0f, 1.0f, 40.0f, 1.0f));
        fan.SetXSpeedPositionAnimation(Engine::AnimationCurve::Linear(-3.0f, 1.0f, 3.0f, 1.0f));
        fan.SetHeightAnimation(Engine::AnimationCurve::Linear(0.0f, 4.0f, 40.0f, 2.0f));
        // The fan's flight borrows the hop's arc, so the jump's curve has to be set first.
        fan.SetDirectionFanAnimation(jump.YAnimation());
        fan.SetVibrationConfigFan(Engine::AssetReference("Settings/Vibration/LightImpact"));
        auto& slider = root->AddComponent<SurfaceSlider>();
        auto& animations = root->AddComponent<PlayerAnimations>();
        model->AddComponent<AssGrow2>().SetRigBones(&rigBones);
        model->AddComponent<BeamFall>().SetRigBones(&rigBones);
        auto* hint = GameObject::CreateChild("CollectHint", root->GetTransform());
        auto& collect = hint->AddComponent<WorldCollectComponent>();
        hint->SetActive(false);

        auto& handler = root->AddComponent<PlayerHandler>();
        handler.SetRootPlayer(&model->GetTransform());
        handler.SetSurfaceSlider(&slider);
        handler.SetLayerMask(Engine::LayerMask(Engine::LayerMask::GetMask({GameLayers::ROAD_NAME})));
        handler.SetPlayerAnimations(&animations);
        handler.SetCollectComponent(&collect);
        handler.SetRigBones(&rigBones);
        return root;
    });
}

}  // namespace Jolvo::Scenes
