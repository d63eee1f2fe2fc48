#pragma once
// A skin's extra step: work that only some rigs need, run by the skin loader
// on every rig of the skin. Steps are serialised with their concrete kind:
//
//   "_extraSteps": [{"kind": "CharacterSkinActivateByName", "_name": "Hat", "_setActive": false}]
//
// A kind is made known with RegisterKind (its name and a factory); the step's
// own fields are read through its DeclareFields. An unknown kind is an error
// of the skin's file, and the entry is left out.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/SettingsFields.h"
#include "runner/skins/AnimationsSet.h"

class CharacterRigBonesReference;

class CharacterSkinDoAdditionalAction {
public:
    using Factory = std::function<std::shared_ptr<CharacterSkinDoAdditionalAction>()>;

    virtual ~CharacterSkinDoAdditionalAction() = default;

    // False: run right after RigChanged; true: run right after AnimatorChanged.
    virtual bool AfterAnimator() const = 0;
    // Does the work on the new rig.
    virtual void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) = 0;
    // Starts loading what Do will need (called when a change starts).
    virtual void LoadRequiredAssets() = 0;
    // True while work started by Do is unfinished; the loader waits for false.
    virtual bool Running() const = 0;

    // The step's serialised fields (none by default).
    virtual void DeclareFields(Engine::SettingsFields& f) { (void)f; }

    static void RegisterKind(std::string kind, Factory factory);
    static void UnregisterKind(std::string_view kind);
    // A fresh step of that kind, or null when the kind is unknown.
    static std::shared_ptr<CharacterSkinDoAdditionalAction> Create(std::string_view kind);
};

namespace Engine {

template <>
struct SettingsCodec<std::shared_ptr<CharacterSkinDoAdditionalAction>> {
    static bool Read(const SettingsJson& j, std::shared_ptr<CharacterSkinDoAdditionalAction>& value,
                     SettingsContext& c);
};

}  // namespace Engine
