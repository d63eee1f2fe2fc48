/*
 * Sends a tutorial step the first time it is reported and stores the grown set of steps, which is
 * loaded lazily and then shared by later calls.
 */
#include "services/EventsMetaTutorial.h"

#include "core/saves/Serializer.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Serializer;

StepsCompleteData& EventsMetaTutorial::SavesData() {
    if (!_cachedSavesData) {
        StepsCompleteData::Register();
        _cachedSavesData = Serializer::Load<StepsCompleteData>(SAVE_TUTORIAL_STEPS_FILE_NAME);
        if (!_cachedSavesData) _cachedSavesData = std::make_shared<StepsCompleteData>();
    }
    return *_cachedSavesData;
}

void EventsMetaTutorial::ReportStepComplete(const std::string& step) {
    EventsAnalytics* analytics = EventsAnalytics::Instance();
    // Leaves before the step is recorded, so it can still be sent by a later call.
    if (!analytics) return;
    StepsCompleteData& data = SavesData();
    // The insert is also the duplicate check.
    if (!data.Steps.insert(step).second) return;
    analytics->AnalyticsEventMetaTutorialStep(step);
    Serializer::Save(SAVE_TUTORIAL_STEPS_FILE_NAME, data);
}
