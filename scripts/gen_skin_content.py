#!/usr/bin/env python3
"""Writes the skin content: the catalogue, the skins, their rigs, portraits,
body-size settings, extra steps and the materials and clips those load, and
the characters' animation controllers (one per animation set, shared by the
skins). Run from the repository root."""
import json, os

ROOT = "content"
STATES = ("Idle Walk Jolvo Run StepJump StepFall HitFall Fall HoleJump HoleGetStuck Sneak Jump JumpGround "
          "PunchinWall BeamWalk BeamFallRight BeamFallLeft TrampolineStart TrampolineStop TrampolineGround StandUp "
          "PunchAssLeft PunchAssRight HitAssLeft HitAssRight Enemy_SexyDance RunTreadmill SlideChute_Begin "
          "SlideChute_End Play Stop Punch PunchLeft PunchRight HitLeft HitRight StrafeLeft StrafeRight "
          "Jolvo_SexyDance Roll FallFront FallFrontStandUp FallFrontJump FallFan Get Open_Pose Open Complete "
          "CompleteModel OpenBox CompleteIdle Hit IsSlide WalkMeta Idle_Bottle Run_Bottle Idle_LittleBottle "
          "Walk_LittleBottle Seat_Sofa Assistant_IdlePlanshet AssistantRun Assistant_RunBottle Idle_Bottle_Error "
          "SecretarComputer Idle_Error Idle_v03 Sit_sofa_idle None DroneMount DroneDismount DroneFly DroneIdle "
          "TrolleyMount TrolleyDismount TrolleyMove TrolleyIdle SwimPush SwimMount SwimDismount SwimMove SwimSwim "
          "SwimDive SwimEmerge").split()
assert len(STATES) == 83
ALIASES = ["PunchinWallNew", "BeamWalkNew", "RunTreadmillNew"]
EXTRA_TRIGGERS = ["PunchHappy", "Win", "IdleSlap", "Fly", "ArmsWide", "Sit"]
PARAMS = [("AnimSpeed", "float", 1), ("Run_id", "int", 0), ("Run_Speed", "float", 1), ("Hit_Num", "int", 0),
          ("RunWin", "float", 0), ("AssSize", "float", 0), ("ID", "int", 0), ("DroneTurn", "float", 0),
          ("Happy_Num", "int", 0)]
BOOLS = {"IsSlide"}
LOOPING = set(("Idle Walk Run Sneak BeamWalk BeamWalkNew Enemy_SexyDance RunTreadmill RunTreadmillNew Jolvo_SexyDance "
               "StrafeLeft StrafeRight CompleteIdle IsSlide WalkMeta Idle_Bottle Run_Bottle Idle_LittleBottle "
               "Walk_LittleBottle Seat_Sofa Assistant_IdlePlanshet AssistantRun Assistant_RunBottle Idle_Bottle_Error "
               "SecretarComputer Idle_Error Idle_v03 Sit_sofa_idle DroneFly DroneIdle TrolleyMove TrolleyIdle "
               "SwimMove SwimSwim IdleSlap Win ArmsWide Sit").split())
LENGTHS = {"Idle": 2.0, "Walk": 1.0, "Run": 0.7, "Jolvo": 0.9, "StepJump": 0.6, "StepFall": 1.0, "HitFall": 1.4,
           "Fall": 1.2, "Jump": 0.8, "JumpGround": 0.5, "PunchinWall": 1.0, "PunchinWallNew": 1.0,
           "BeamFallRight": 1.5, "BeamFallLeft": 1.5, "StandUp": 1.2, "Punch": 0.8, "PunchLeft": 0.8,
           "PunchRight": 0.8, "HitLeft": 0.7, "HitRight": 0.7, "Hit": 0.7, "Jolvo_SexyDance": 3.0,
           "Enemy_SexyDance": 3.0, "Roll": 0.9, "FallFront": 1.2, "FallFrontStandUp": 1.3, "DroneMount": 0.8,
           "DroneDismount": 0.8, "TrolleyMount": 0.8, "TrolleyDismount": 0.8, "IdleSlap": 1.6, "Win": 2.0}
EVENTS = {"Punch": [{"function": "Punch", "time": 0.35}], "PunchLeft": [{"function": "Punch", "time": 0.35}],
          "PunchRight": [{"function": "Punch", "time": 0.35}], "PunchHappy": [{"function": "Punch", "time": 0.4}],
          "IdleSlap": [{"function": "PunchPalm", "time": 1.2}],
          "BeamFallRight": [{"function": "Fall", "time": 0.3}, {"function": "Rotate", "time": 0.7}],
          "BeamFallLeft": [{"function": "Fall", "time": 0.3}, {"function": "Rotate", "time": 0.7}]}
CLIP_OF = {"Run": "Jolvo_Running"}
SETS = ["Action", "Jolvo", "Meta", "Slap", "TrySkin", "Other", "SlapEnemy"]
ENTRY = {"Meta": "Idle_v03", "TrySkin": "Idle"}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def controller(set_name):
    names = [s for s in STATES if s != "None"] + ALIASES + EXTRA_TRIGGERS
    params = [{"name": n, "type": "bool" if n in BOOLS else "trigger"} for n in names + ["None"]]
    params += [{"name": n, "type": t, "default": d} for n, t, d in PARAMS]
    clips, states, transitions = [], [], []
    for n in names:
        clip = CLIP_OF.get(n, n)
        c = {"name": clip, "length": LENGTHS.get(n, 1.0), "loop": n in LOOPING}
        if n in EVENTS:
            c["events"] = EVENTS[n]
        clips.append(c)
        st = {"name": n, "clip": clip}
        if n in ("Run", "Walk", "RunTreadmill", "RunTreadmillNew", "BeamWalk", "BeamWalkNew"):
            st["speedParameter"] = "AnimSpeed"
        states.append(st)
        if n in BOOLS:
            transitions.append({"from": "*", "to": n, "duration": 0.1, "conditions": [{"parameter": n, "mode": "if"}]})
            transitions.append({"from": n, "to": "Run", "duration": 0.1, "conditions": [{"parameter": n, "mode": "ifNot"}]})
        else:
            transitions.append({"from": "*", "to": n, "duration": 0.15, "conditions": [{"parameter": n, "mode": "if"}]})
    for n in names:
        if n not in LOOPING and n not in ("Fall", "FallFront", "HitFall", "BeamFallRight", "BeamFallLeft", "Complete"):
            transitions.append({"from": n, "to": "Idle", "exitTime": 1.0, "duration": 0.2})
    return {"name": "Character" + set_name, "parameters": params, "clips": clips,
            "layers": [{"name": "Base Layer", "entry": ENTRY.get(set_name, "Idle"), "states": states,
                        "transitions": transitions}]}


def curve(points):
    return {"keys": [{"time": t, "value": v, "inTangent": 0, "outTangent": 0} for t, v in points]}


def ass_grow(boss, control):
    size = [(-2, 0), (0, 10), (5, 45), (10, 80), (20, 95), (30, 100)] if not boss else \
           [(-2, 20), (0, 30), (10, 80), (30, 100)]
    return {"_scaleCurveDynamicGrow": curve([(0, 0), (0.4, 1.15), (0.7, 0.95), (1, 1)]),
            "_scaleCurveDynamicThin": curve([(0, 0), (1, 1)]),
            "_scaleCurveFinishDynamicGrow": curve([(0, 0), (0.3, 1.3), (0.6, 0.9), (1, 1)]),
            "_assSizeAtHealth": curve(size),
            "_durationCorutineGrowUp": 0.45, "_durationCorutineGrowDown": 0.3,
            "_controlAssRotation": control, "_assLengthJolvo": [0.35, 1.2], "_blendShapeMode": "Shape0",
            "_thinSizeAtHealth": curve([(-2, 100), (0, 60), (5, 0), (30, 0)]), "_thinSizeClamp": [0, 100]}


def node(name, pos, children=(), **extra):
    n = {"_name": name, "_position": list(pos)}
    if children:
        n["_children"] = list(children)
    n.update(extra)
    return n


def arm(side, sx):
    hand_children = [node("Finger_b_00_R", (0.08, 0, 0))] if side == "R" else [node("Finger_b_00_L", (-0.08, 0, 0))]
    return node("Arm_" + side, (sx * 0.18, 0.05, 0), [node("ForeArm_" + side, (sx * 0.27, 0, 0), [
        node("Hand_" + side, (sx * 0.25, 0, 0), hand_children)])])


def leg(side, sx):
    return node("UpLeg_" + side, (sx * 0.1, -0.05, 0), [node("Leg_" + side, (0, -0.42, 0), [
        node("Foot_" + side, (0, -0.42, 0), [node("Toe_" + side, (0, -0.05, 0.12))])])])


BONES = ["Hips", "Spine", "Spine1", "Neck", "Head", "Ass_L", "Ass_R", "UpLeg_L", "Leg_L", "Foot_L", "UpLeg_R",
         "Leg_R", "Foot_R", "Arm_L", "ForeArm_L", "Hand_L", "Arm_R", "ForeArm_R", "Hand_R"]


# Parts of a rig that are more than a plain mesh: their blend shapes and material values.
PART_MESH = {"Skirt_Witch": {"_blendShapes": ["Skirt_Wide"],
                             "_materials": [{"_name": "Skirt_Witch", "_shader": "ToonCloth",
                                             "_floats": {"_Amplitude": 0.06, "_Speed": 2.0}}],
                             "_bones": ["Hips", "UpLeg_L", "UpLeg_R"]}}


def part(name):
    mesh = {"_mesh": name, "_materials": [{"_name": name, "_shader": "Toon"}], "_rootBone": "Hips",
            "_bones": ["Hips", "Spine1", "Head"]}
    mesh.update(PART_MESH.get(name, {}))
    extra = {"_active": False} if name in HAIRS else {}
    return node(name, (0, 0, 0), _skinnedMesh=[mesh], **extra)


# The rivals' hair variants: off in the rig, a rival puts one on.
HAIRS = {"Hair_Rival_Bob", "Hair_Rival_Long", "Hair_Rival_Tail"}


def tail():
    return node("Tail01", (0, 0.02, -0.12), [node("Tail02", (0, -0.05, -0.12), [
        node("Tail03", (0, -0.06, -0.12), [node("Tail04", (0, -0.06, -0.1))])])])


def rig(skin_id, extra_parts, with_tail):
    body = node("Body_" + skin_id, (0, 0, 0), _skinnedMesh=[{
        "_mesh": "Body_" + skin_id, "_blendShapes": ["Ass_Big", "Body_Thin"],
        "_materials": [{"_name": "Skin_" + skin_id, "_shader": "Toon"}], "_rootBone": "Hips", "_bones": BONES}])
    parts = [part(p) for p in extra_parts]
    hips = node("Hips", (0, 0.95, 0), [
        node("Spine", (0, 0.1, 0), [node("Spine1", (0, 0.15, 0), [
            node("Neck", (0, 0.25, 0), [node("Head", (0, 0.1, 0), [node("HeadTop_End", (0, 0.2, 0))])]),
            arm("L", 1), arm("R", -1)])]),
        node("Ass_L", (0.08, -0.05, -0.08)), node("Ass_R", (-0.08, -0.05, -0.08)),
        leg("L", 1), leg("R", -1)] + ([tail()] if with_tail else []))
    return {"_root": node("Rig_" + skin_id, (0, 0, 0), [body] + parts + [node("Root", (0, 0, 0), [hips])],
                          _animator=True)}


# Materials the skins' steps load by address (content/assets/Skins/Materials/).
MATERIALS = {"Cap_Police_Gold": ("Toon", {"_Gloss": 0.8}, {"_Color": [0.95, 0.78, 0.25, 1]}),
             "Skin_Enemy_2_Camo": ("Toon", {}, {"_Color": [0.32, 0.4, 0.22, 1]}),
             "Skin_Enemy_2_Straps": ("Toon", {"_Gloss": 0.3}, {"_Color": [0.1, 0.1, 0.1, 1]}),
             # The plain rivals' body looks.
             "Skin_Rival_Pink": ("Toon", {}, {"_Color": [0.95, 0.55, 0.7, 1]}),
             "Skin_Rival_Blue": ("Toon", {}, {"_Color": [0.4, 0.6, 0.95, 1]}),
             "Skin_Rival_Green": ("Toon", {}, {"_Color": [0.5, 0.85, 0.5, 1]})}
# Clips that replace a controller's clip for one skin (content/anim/clips/Skins/).
CLIPS = {"Cowgirl_Running": {"name": "Cowgirl_Running", "length": 0.75, "loop": True}}


def step(kind, **fields):
    return dict(kind=kind, **fields)


# Each skin's extra steps, in the order they run.
STEPS = {
    "Skin_Cowgirl": [step("CharacterSkinOverrideAnimationClip", _clipOverrides=[
        {"animationsSet": s, "clipOldId": "Jolvo_Running", "clipNew": "Skins/Cowgirl_Running"}
        for s in ("Action", "TrySkin")])],
    "Skin_Police": [step("CharacterSkinAssignMaterial", _rendererName="Cap_Police",
                         _material="Skins/Materials/Cap_Police_Gold")],
    "Skin_Witch": [step("CharacterSkinDisableReceiveShadow", _rendererName="Hat_Witch"),
                   step("CharacterSkinAddSkirtBlendShape", _name="Skirt_Witch", _sender="Body_Skin_Witch",
                        _blendshapeId=0, _difference=0.25),
                   step("CharacterSkinAddSkirtAmplitude", _skirtRendererName="Skirt_Witch")],
    "Enemy_2": [step("CharacterSkinAssignMaterials", _rendererName="Body_Enemy_2",
                     _materials=["Skins/Materials/Skin_Enemy_2_Camo", "Skins/Materials/Skin_Enemy_2_Straps"])],
    "Enemy_3": [step("CharacterSkinAddTailAdjust", _curve=curve([(0, 0), (1, 1)]),
                     _positionFlat=[0, 0.02, -0.12], _rotationFlat=[-20, 0, 0],
                     _positionCurvy=[0, 0.06, -0.2], _rotationCurvy=[-45, 0, 0], _maxBlendshape=100),
                step("CharacterSkinAddSpringBonesWithCollision",
                     _springBones=[{"boneName": "Tail02", "damping": 0.2, "elasticity": 0.05, "inert": 0.3,
                                    "gravity": [0, -2, 0]}],
                     _colliders=[{"boneName": b, "direction": 1, "center": [0, -0.2, 0], "radius": 0.08,
                                  "height": 0.4} for b in ("UpLeg_L", "UpLeg_R")])],
}
TAILS = {"Enemy_3"}

SKINS = [("Skin_Default", False, []), ("Skin_Cowgirl", True, ["Hat_Cowgirl"]), ("Skin_Nurse", True, ["Cap_Nurse"]),
         ("Skin_Police", True, ["Cap_Police"]), ("Skin_Witch", True, ["Hat_Witch", "Skirt_Witch"]),
         ("Enemy_1", False, []), ("Enemy_2", False, ["Mask_Enemy_2"]), ("Enemy_3", True, []),
         ("Rival_1", False, ["Hair_Rival_Bob", "Hair_Rival_Long", "Hair_Rival_Tail"]),
         ("Rival_2", False, ["Hair_Rival_Bob", "Hair_Rival_Long", "Hair_Rival_Tail"])]


def main():
    for s in SETS:
        write(f"{ROOT}/anim/Characters/{s}.json", controller(s))
    catalogue = []
    for skin_id, control, parts in SKINS:
        boss = skin_id.startswith("Enemy_")
        write(f"{ROOT}/assets/Settings/AssGrow/{skin_id}.json", ass_grow(boss, control))
        write(f"{ROOT}/assets/Skins/Rigs/{skin_id}.json", rig(skin_id, parts, skin_id in TAILS))
        for placement in ("Battle", "Market", "TrySkin"):
            size = 512 if placement == "TrySkin" else 256
            write(f"{ROOT}/assets/Skins/Portraits/{skin_id}_{placement}.json",
                  {"_name": f"{skin_id}_{placement}", "_texture": f"Portraits/{skin_id}",
                   "_rect": [0, 0, size, size], "_pivot": [0.5, 0.5], "_pixelsPerUnit": 100})
        skin = {"_skinId": skin_id, "_assGrowSettings": f"Settings/AssGrow/{skin_id}",
                "_rigScale": [1.2, 1.2, 1.2] if boss else [1, 1, 1], "_mainRendererName": "Body_" + skin_id,
                "_characterRig": f"Skins/Rigs/{skin_id}"}
        for s in ["Action", "Jolvo", "Meta", "Slap", "SlapEnemy", "TrySkin", "Other"]:
            skin["_characterAnimator" + s] = f"Characters/{s}"
        for placement in ("Battle", "Market", "TrySkin"):
            skin[f"_portrait{placement}Sprite"] = f"Skins/Portraits/{skin_id}_{placement}"
        skin["_extraSteps"] = STEPS.get(skin_id, [])
        write(f"{ROOT}/assets/Skins/{skin_id}.json", skin)
        catalogue.append(f"Skins/{skin_id}")
    write(f"{ROOT}/assets/Skins/AllSkins.json", {"_allSkins": catalogue})
    for name, (shader, floats, colors) in MATERIALS.items():
        write(f"{ROOT}/assets/Skins/Materials/{name}.json",
              {"_name": name, "_shader": shader, "_floats": floats, "_colors": colors})
    for name, clip in CLIPS.items():
        write(f"{ROOT}/anim/clips/Skins/{name}.json", clip)


main()
