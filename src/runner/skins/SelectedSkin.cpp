/*
 * Keeps the chosen id and its change event in function-local statics, built on first use.
 */
#include "runner/skins/SelectedSkin.h"

namespace {

std::string& CurrentId() {
    static std::string id;
    return id;
}

}  // namespace

const std::string& SelectedSkin::Current() {
    return CurrentId();
}

void SelectedSkin::Set(std::string skinId) {
    if (skinId == CurrentId()) return;
    // Stored before the event is raised, so a handler calling Current gets the new id.
    CurrentId() = std::move(skinId);
    OnChanged().Invoke(CurrentId());
}

Engine::Event<std::string>& SelectedSkin::OnChanged() {
    static Engine::Event<std::string> event;
    return event;
}

void SelectedSkin::Reset() {
    CurrentId().clear();
}
