#pragma once
// The debug console: while enabled its label shows the collected log (OrvantDebug::LOG) after each
// collected line; CleanConsole empties the log and shows it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "kit/core/OrvantDebug.h"

namespace OrvantSDK {

class OrvantConsole : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _text;

    void OnEnable() override {
        _onLog = OrvantDebug::OnLogMessage().Subscribe([this] { ShowLog(); });
    }
    void OnDisable() override { _onLog = {}; }
    void CleanConsole() {
        OrvantDebug::CleanLog();
        ShowLog();
    }

private:
    void ShowLog() {
        if (_text) _text->SetText(OrvantDebug::LOG());
    }
    Engine::Subscription _onLog;
};

}  // namespace OrvantSDK
