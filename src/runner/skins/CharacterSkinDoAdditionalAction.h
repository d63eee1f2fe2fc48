#pragma once
// A skin's extra step: work that only some rigs need, run by the skin loader
// on every rig of the skin. Steps are serialised with their concrete kind:
//
//   "_extraSteps": [{"kind": "CharacterSkinActivateByName", "_name": "Hat", "_setActive": false}]
//
// A kind is made known with RegisterKind (its name and a factory); the step's
// own fields are read through its DeclareFields. An unknown kind is an error
// of the skin's file, and the entry is left out. The kinds of this folder are
// known from the start (SkinExtraStepKinds).
//
// A step that cannot do its work (a rig object it names is missing, an asset
// fails to load, nothing to load) logs it with the skin's id and its kind and
// ends: it never keeps the skin change waiting.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/SettingsFields.h"
#include "runner/skins/AnimationsSet.h"

class CharacterRigBonesReference;
namespace Engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace Engine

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

    // The kind it was read as and the id of the skin that holds it (for errors).
    const std::string& Kind() const { return _kind; }
    const std::string& SkinId() const { return _skinId; }
    void SetKind(std::string kind) { _kind = std::move(kind); }
    void SetSkinId(std::string skinId) { _skinId = std::move(skinId); }

    static void RegisterKind(std::string kind, Factory factory);
    static void UnregisterKind(std::string_view kind);
    // A fresh step of that kind, or null when the kind is unknown.
    static std::shared_ptr<CharacterSkinDoAdditionalAction> Create(std::string_view kind);

protected:
    // Logs an error naming the skin and the step.
    void LogFailure(std::string_view what) const;
    // The same as a callable that outlives the step (for loads that complete later).
    std::function<void(std::string_view)> FailureLog() const;
    // The rig object, or its skinned renderer, of that name; null (logged as
    // the step's failure) when the rig has none.
    Engine::Transform* RigObject(CharacterRigBonesReference& rigReferences, const std::string& name) const;
    Engine::SkinnedMeshRenderer* RigRenderer(CharacterRigBonesReference& rigReferences,
                                             const std::string& name) const;

private:
    std::string _kind;
    std::string _skinId;
};

namespace Engine {

template <>
struct SettingsCodec<std::shared_ptr<CharacterSkinDoAdditionalAction>> {
    static bool Read(const SettingsJson& j, std::shared_ptr<CharacterSkinDoAdditionalAction>& value,
                     SettingsContext& c);
};

}  // namespace Engine
