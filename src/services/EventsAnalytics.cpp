#include "services/EventsAnalytics.h"

#include "core/saves/Saves.h"
#include "engine/core/Trace.h"

using Modules::Saves::Saves;

void EventsAnalytics::Awake() {
    if (!s_instance) s_instance = this;
}

void EventsAnalytics::OnDestroy() {
    if (s_instance.Get() == this) s_instance.Reset();
}

void EventsAnalytics::AnalyticsEventMetaTotalDollars(const std::string& dollars) {
    Engine::Trace::Write(
        "analytics",
        {{"name", "total_dollars"},
         {"params", {{"level_number", Saves::LevelComplete().Value() + 1}, {"dollars_count", dollars}}}});
}
