#include "runner/skins/CharacterSkinDoAdditionalAction.h"

#include <fmt/format.h>

#include <map>

namespace {

std::map<std::string, CharacterSkinDoAdditionalAction::Factory, std::less<>>& Kinds() {
    static std::map<std::string, CharacterSkinDoAdditionalAction::Factory, std::less<>> kinds;
    return kinds;
}

}  // namespace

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
    if (c.Depth() > SettingsContext::MAX_DEPTH) {
        c.Error("nested too deeply");
        return false;
    }
    SettingsFields fields(j, c);
    fields.Field("kind", kind);  // declared, so it is not reported as unknown
    step->DeclareFields(fields);
    fields.ReportUnknownKeys();
    value = std::move(step);
    return true;
}

}  // namespace Engine
