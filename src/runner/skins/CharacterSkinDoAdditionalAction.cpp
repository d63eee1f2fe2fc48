/*
 * Keeps the process-wide table from kind names to factories and turns a skin's JSON entries into
 * steps through it. Read looks the kind up with Create, lets the new step read its own fields,
 * then stamps it with its kind. The lookup and logging helpers serve the concrete steps, which get
 * null plus a logged error instead of an exception. The table has no lock of its own.
 */
#include "runner/skins/CharacterSkinDoAdditionalAction.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/SkinExtraStepKinds.h"

namespace {

// Built on first use, so a kind may be registered during static initialisation in any order; the
// built-in kinds are in place before the first addition.
SkinExtraStepKinds::Map& Kinds() {
    static SkinExtraStepKinds::Map kinds = SkinExtraStepKinds::BuiltIn();
    return kinds;
}

}  // namespace

void CharacterSkinDoAdditionalAction::LogFailure(std::string_view what) const {
    FailureLog()(what);
}

// Copies the id and kind instead of capturing this, which lets the callable outlive the step. The
// copies are taken at the call, so SetSkinId and SetKind must have run before it.
std::function<void(std::string_view)> CharacterSkinDoAdditionalAction::FailureLog() const {
    return [skinId = _skinId, kind = _kind](std::string_view what) {
        Engine::Log::Errorf("Skin '{}', extra step {}: {}", skinId, kind, what);
    };
}

Engine::Transform* CharacterSkinDoAdditionalAction::RigObject(CharacterRigBonesReference& rigReferences,
                                                              const std::string& name) const {
    Engine::Transform* t = rigReferences.GetAnyTransform(name);
    if (!t) LogFailure(fmt::format("the rig has no object '{}'", name));
    return t;
}

Engine::SkinnedMeshRenderer* CharacterSkinDoAdditionalAction::RigRenderer(
    CharacterRigBonesReference& rigReferences, const std::string& name) const {
    // Checked separately so that the log tells a missing object from one that has no skinned
    // renderer.
    if (!rigReferences.GetAnyTransform(name)) {
        LogFailure(fmt::format("the rig has no object '{}'", name));
        return nullptr;
    }
    Engine::SkinnedMeshRenderer* renderer = rigReferences.GetRenderer(name);
    if (!renderer) LogFailure(fmt::format("the rig object '{}' has no skinned renderer", name));
    return renderer;
}

// A name that is already known, built-in kinds included, gets the new factory; steps created
// earlier are unaffected.
void CharacterSkinDoAdditionalAction::RegisterKind(std::string kind, Factory factory) {
    Kinds()[std::move(kind)] = std::move(factory);
}

void CharacterSkinDoAdditionalAction::UnregisterKind(std::string_view kind) {
    auto it = Kinds().find(kind);
    if (it != Kinds().end()) Kinds().erase(it);
}

std::shared_ptr<CharacterSkinDoAdditionalAction> CharacterSkinDoAdditionalAction::Create(
    std::string_view kind) {
    auto it = Kinds().find(kind);
    return it == Kinds().end() ? nullptr : it->second();
}

namespace Engine {

// Value is assigned only on success, so a false result leaves what the caller had. A JSON null is
// accepted and gives a null step, which is why code walking a skin's steps has to test each one.
bool SettingsCodec<std::shared_ptr<CharacterSkinDoAdditionalAction>>::Read(
    const SettingsJson& j, std::shared_ptr<CharacterSkinDoAdditionalAction>& value, SettingsContext& c) {
    if (j.is_null()) {
        value = nullptr;
        return true;
    }
    if (!j.is_object()) {
        c.Error("expected an extra step (an object with a \"kind\"), got " + SettingsContext::Describe(j));
        return false;
    }
    auto kindIt = j.find("kind");
    if (kindIt == j.end() || !kindIt->is_string()) {
        c.Error("an extra step needs a \"kind\" (a string)");
        return false;
    }
    std::string kind = kindIt->get<std::string>();
    auto step = CharacterSkinDoAdditionalAction::Create(kind);
    if (!step) {
        c.Error(fmt::format("unknown extra step kind '{}'", kind));
        return false;
    }
    // Stops before the step reads its fields, since those may nest further values.
    if (c.Depth() > SettingsContext::MAX_DEPTH) {
        c.Error("nested too deeply");
        return false;
    }
    SettingsFields fields(j, c);
    fields.Field("kind", kind);  // declared, so it is not reported as unknown
    step->DeclareFields(fields);
    step->SetKind(kind);
    // Has to follow DeclareFields, or the step's own keys would count as unknown. An unknown key
    // does not reject the step: the result is still true.
    fields.ReportUnknownKeys();
    value = std::move(step);
    return true;
}

}  // namespace Engine
