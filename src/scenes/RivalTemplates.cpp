/*
 * Turns a settings asset of rivals into registered object builders, so that asking for a rival's
 * address assembles its whole object tree in code. Registration picks one of three builders by the
 * rival's kind; two of them create the skinned rig at once, while the third wires a skin loader
 * and leaves the rig to it. The builders read settings copies that the registered functions own,
 * so they do not depend on the settings handle, which is released first. Each builder returns its
 * root even when the skin yields no rig.
 */
#include "scenes/RivalTemplates.h"

#include <memory>

#include "effects/GameCommandReceiver.h"
#include "effects/SendGameCommand.h"
#include "effects/SimpleAnimation.h"
#include "effects/SimpleTranslator.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "runner/AssGrow2.h"
#include "runner/SurfaceSlider.h"
#include "runner/obstacles/ActivetedObstacle.h"
#include "runner/obstacles/GirlAssObstacle.h"
#include "runner/obstacles/GirlAssPunchObstacle.h"
#include "runner/obstacles/GirlPunchObstacle.h"
#include "runner/obstacles/GirlTrigger.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/CharacterSkinController.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "runner/skins/SkinMaterialDescription.h"

namespace Jolvo::Scenes {
namespace {

using Catalogue = std::shared_ptr<const PlayerCharactersAllSkinsSettings>;
using Engine::GameObject;

// "Rivals/Street/Girl" gives "Girl", which becomes the root's name; an address without a slash is
// used whole, and one ending in a slash gives an empty name.
std::string LastPart(const std::string& address) {
    size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

// Rivals face the character coming along +z.
const Engine::Quaternion FACING = Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);

// The centre is raised by half the height so the box stands on the object's origin: a height of 2
// covers local y from 0 to 2.
Engine::BoxCollider& AddTrigger(GameObject& object, Engine::Vector3 size) {
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(Engine::Vector3(0.0f, size.y * 0.5f, 0.0f));
    box.SetIsTrigger(true);
    return box;
}

// The skin's rig built with the template under `parent`, its animator given the
// skin's controller, indexed and shaped like a loaded skin; null (logged) when
// the skin or its rig is missing.
GameObject* BuildRig(const Catalogue& skins, const RivalTemplateSettings& s, Engine::Transform& parent) {
    // A null catalogue, an unknown skin id and a failed rig all end in the one check below, so
    // past it both the skin and the rig are set.
    const PlayerCharacterSkinSettings* skin = skins ? skins->GetSkinSettings(s._skinId) : nullptr;
    GameObject* rig = skin ? skin->InstantiateCharacterRigImmediate(&parent) : nullptr;
    if (!rig) {
        Engine::Log::Errorf("Rival templates: {} has no rig (skin '{}'): a rival without a body", s._address,
                            s._skinId);
        return nullptr;
    }
    rig->GetTransform().SetLocalScale(skin->RigScale());
    rig->GetTransform().SetLocalRotation(FACING);
    // A rig that brings its own animator keeps it, and one is added only when absent, so callers
    // can rely on finding an animator.
    auto* animator = rig->GetComponent<Engine::Animator>();
    if (!animator) animator = &rig->AddComponent<Engine::Animator>();
    if (auto controller = skin->LoadAnimationImmediate(AnimationsSet::Action))
        animator->SetRuntimeAnimatorController(std::move(controller));
    // The bone references take in the new rig before AssGrow2 is told of it, because AssGrow2 is
    // handed those same references.
    auto& refs = rig->AddComponent<CharacterRigBonesReference>();
    refs.RigChanged(*skin, rig->GetTransform());
    auto& grow = rig->AddComponent<AssGrow2>();
    grow.SetRigBones(&refs);
    grow.RigChanged(*skin, rig->GetTransform());
    return rig;
}

template <class Fight>
void SetFight(Fight& fight, const RivalTemplateSettings& s, const RivalTemplatesSettings& all) {
    fight.SetAssSize(s._assSize);
    fight.SetMinAssSize(s._minAssSize);
    fight.SetDurationPlayAnim(s._durationPlayAnim);
    fight.SetFxFight(Engine::AssetReference(all._fxFightAddress));
    // With an empty address the setter is not called, so the fight keeps whatever it starts with
    // instead of a reference to nothing.
    if (!all._vibrationConfig.empty()) fight.SetVirationGirl(Engine::AssetReference(all._vibrationConfig));
}

// The obstacle sits on the rig itself, with the trigger as the rig's child. Without a rig the bare
// root is returned, with neither obstacle nor trigger.
GameObject* BuildGirlAss(const Catalogue& skins, const RivalTemplateSettings& s,
                         const RivalTemplatesSettings& all, Engine::Scene& scene) {
    auto* root = GameObject::Create(LastPart(s._address), &scene);
    GameObject* rig = BuildRig(skins, s, root->GetTransform());
    if (!rig) return root;
    auto& girl = rig->AddComponent<GirlAssObstacle>();
    SetFight(girl, s, all);
    auto* refs = rig->GetComponent<CharacterRigBonesReference>();
    girl.SetSkinnedMeshRenderer(refs->GetMainRenderer());
    std::vector<GameObject*> hairs;
    // Names the rig does not have are skipped without a log, so the list can be shorter than the
    // settings' and its indexes need not match theirs.
    for (const auto& name : s._hairs)
        if (Engine::Transform* hair = refs->GetAnyTransform(name)) hairs.push_back(&hair->GetGameObject());
    girl.SetHairList(std::move(hairs));
    std::vector<std::shared_ptr<Engine::Material>> looks;
    // A look that cannot be read is logged and left out; the remaining ones still go to the
    // obstacle in their order.
    for (const auto& address : s._looks) {
        auto handle = Engine::Assets::LoadAsset<SkinMaterialDescription>(address);
        if (handle.Result())
            looks.push_back(handle.Result()->Make());
        else
            Engine::Log::Errorf("Rival templates: {}: body look {} cannot be read ({})", s._address, address,
                                handle.Error());
    }
    girl.SetSkinList(std::move(looks));
    girl.SetIsRandomHair(s._isRandomHair);
    girl.SetIsRandomBody(s._isRandomBody);
    girl.SetIsCrossFadeAnim(s._isCrossFadeAnim);
    // Being under the rig, the box takes on the rig's scale: at a skin scale of 2, a trigger size
    // of 1 covers 2 units of the root's space.
    auto* trigger = GameObject::CreateChild("Trigger", rig->GetTransform());
    AddTrigger(*trigger, s._triggerSize);
    trigger->AddComponent<GirlTrigger>();
    return root;
}

// No rig exists when this returns: the loader gets the parent and the catalogue, the obstacle gets
// the skin id. The trigger is on the root, so the skin's scale does not change it and a missing
// skin does not remove it.
GameObject* BuildGirlAssPunch(const Catalogue& skins, const RivalTemplateSettings& s,
                              const RivalTemplatesSettings& all, Engine::Scene& scene) {
    auto* root = GameObject::Create(LastPart(s._address), &scene);
    AddTrigger(*root, s._triggerSize);
    auto* model = GameObject::CreateChild("Model", root->GetTransform());
    // The half turn goes on the parent of the future rig, as there is no rig to turn yet.
    model->GetTransform().SetLocalRotation(FACING);
    auto& refs = root->AddComponent<CharacterRigBonesReference>();
    auto& loader = root->AddComponent<CharacterSkinController>();
    loader.SetRigParent(&model->GetTransform());
    loader.SetSkins(skins);
    loader.SetRigReferences(&refs);
    // The skin is the rival's own, named through SetSkinId below, so the loader must not select
    // the player's.
    loader.SetSelectPlayerSkinAutomatically(false);
    auto& grow = model->AddComponent<AssGrow2>();
    grow.SetRigBones(&refs);
    auto& girl = root->AddComponent<GirlAssPunchObstacle>();
    SetFight(girl, s, all);
    girl.SetRigReferences(&refs);
    girl.SetSkinLoader(&loader);
    girl.SetAssGrow2(&grow);
    girl.SetSkinId(s._skinId);
    girl.SetHairsNames(s._hairs);
    return root;
}

// One pass of the strafe between start (-strafe) and end (+strafe): from the
// middle to one side, across to the other and back to the middle.
Engine::AnimationCurve StrafeCurve() {
    // The values are fractions of the way from start to end: with a strafe of 2, 0.5 is 0, 1 is +2
    // and 0 is -2. The first and last keys are equal, so a repeat joins without a jump.
    return Engine::AnimationCurve({{0.0f, 0.5f}, {0.25f, 1.0f}, {0.75f, 0.0f}, {1.0f, 0.5f}});
}

// Two command chains are wired here: the root's command starts the mover, and the mover's start
// command plays the rig's strafe animation. Both use Activate, so they need separate receivers;
// with a shared one, the mover's own start would be sent back to it.
GameObject* BuildGirlPunch(const Catalogue& skins, const RivalTemplateSettings& s,
                           const RivalTemplatesSettings& all, Engine::Scene& scene) {
    auto* root = GameObject::Create(LastPart(s._address), &scene);
    // The rival's command starts (and resumes) the strafe, which repeats until a punch pauses it.
    auto& receiver = root->AddComponent<GameCommandReceiver>();
    auto& command = root->AddComponent<SendGameCommand>();
    command.interactionType = GameCommandType::Activate;
    command.interactiveObject = &receiver;
    command.coolDown = 0.0f;
    auto& mover = root->AddComponent<SimpleTranslator>();
    mover.interactionType = GameCommandType::Activate;
    mover.loopType = SimpleTransformer::LoopType::Repeat;
    mover.start = s._strafe * -1.0f;
    mover.end = s._strafe;
    mover.accelCurve = StrafeCurve();
    mover.startDelay = s._strafeStartDelay;
    // A child of the root and not of the rig, so the target is not carried along when the rig
    // moves.
    auto* end = GameObject::CreateChild("EndPosition", root->GetTransform());
    end->GetTransform().SetLocalPosition(s._endPosition);
    GameObject* rig = BuildRig(skins, s, root->GetTransform());
    // Such a root keeps its mover but has no obstacle and no activation box.
    if (!rig) return root;
    // Kinematic and free of gravity, so forces do not push the rig off the path its scripts give
    // it.
    auto& body = rig->AddComponent<Engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    AddTrigger(*rig, s._triggerSize);
    rig->AddComponent<SurfaceSlider>();
    // Each start of the motion strafes the rig's animation, through the rig's own receiver.
    auto& rigReceiver = rig->AddComponent<GameCommandReceiver>();
    auto& strafe = rig->AddComponent<SimpleAnimation>();
    strafe.interactionType = GameCommandType::Activate;
    strafe._animatorGirl = rig->GetComponent<Engine::Animator>();
    auto& strafeCommand = rig->AddComponent<SendGameCommand>();
    strafeCommand.interactionType = GameCommandType::Activate;
    strafeCommand.interactiveObject = &rigReceiver;
    strafeCommand.coolDown = 0.0f;
    mover.OnStartCommand = &strafeCommand;
    auto& girl = rig->AddComponent<GirlPunchObstacle>();
    girl.SetSpeedForward(s._speedForward);
    girl.SetObstacleGirlsSettings(Engine::AssetReference(all._obstacleGirlsSettings));
    girl.SetEndPosition(&end->GetTransform());
    if (!all._vibrationConfig.empty())
        girl.SetVibrationConfigPunch(Engine::AssetReference(all._vibrationConfig));
    // This box is centred on its object, unlike those of AddTrigger: a centre y of 1 with a height
    // of 2 covers 0 to 2. It hangs from the root, so it stays in place while the rig moves.
    auto* activation = GameObject::CreateChild("Activation", root->GetTransform());
    activation->GetTransform().SetLocalPosition(s._activationCenter);
    auto& box = activation->AddComponent<Engine::BoxCollider>();
    box.SetSize(s._activationSize);
    box.SetIsTrigger(true);
    activation->AddComponent<ActivetedObstacle>().SetGirlPunchObstacle(&girl);
    return root;
}

}  // namespace

void RivalTemplates::Register() {
    auto handle = Engine::Assets::LoadAsset<RivalTemplatesSettings>(SETTINGS);
    if (!handle.Result()) {
        Engine::Log::Errorf("Rival templates: {} cannot be read ({}): no rivals", SETTINGS, handle.Error());
        return;
    }
    // The copy must come before the release, since the registered functions read it long after
    // this method returns.
    auto all = std::make_shared<const RivalTemplatesSettings>(*handle.Result());
    handle.Release();
    for (const auto& rival : all->_rivals) {
        if (rival._address.empty()) {
            Engine::Log::Errorf("Rival templates: a rival of {} has no address: left out", SETTINGS);
            continue;
        }
        // Each function owns its rival's settings, as the loop variable does not outlive the
        // loop's source; the common settings are shared between them.
        auto one = std::make_shared<const RivalTemplateSettings>(rival);
        // A kind other than the two tested falls through to BuildGirlAss.
        auto build = rival._kind == RivalKind::GirlAssPunch ? BuildGirlAssPunch
                     : rival._kind == RivalKind::GirlPunch  ? BuildGirlPunch
                                                            : BuildGirlAss;
        // The catalogue is loaded by each copy (and held by the skinned rival's
        // loader): a static registration must not keep an asset past the asset store.
        Engine::Templates::Register(rival._address, [build, one, all](Engine::Scene& scene) {
            // Runs anew for each copy of the rival. The loaded catalogue lives at least until the
            // builder returns, and a null one is handled in BuildRig.
            return build(PlayerCharactersAllSkinsSettings::Load(), *one, *all, scene);
        });
    }
}

}  // namespace Jolvo::Scenes
