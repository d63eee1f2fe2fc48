#pragma once
// The heads-up display's trace lines (kind "hud"): the gauge's value and fill,
// and which widget is shown or hidden, so that a script can follow what the
// player sees during a level.
#include <string>
#include <string_view>

#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"

namespace Modules::UI {

struct HudTrace {
    static void Gauge(float value, float fill) {
        Engine::Trace::Write("hud", {{"event", "gauge"}, {"value", value}, {"fill", fill}});
    }
    static void Widget(std::string_view widget, bool shown) {
        Engine::Trace::Write("hud", {{"event", "widget"}, {"widget", std::string(widget)}, {"shown", shown}});
    }
    // Shows or hides an object and writes its widget line when that changes what is shown.
    static void SetShown(Engine::GameObject* go, bool shown) {
        if (!go || go->ActiveSelf() == shown) return;
        go->SetActive(shown);
        Widget(go->Name(), shown);
    }
    static void Praise(const std::string& text) {
        Engine::Trace::Write("hud", {{"event", "praise"}, {"text", text}});
    }
};

}  // namespace Modules::UI
