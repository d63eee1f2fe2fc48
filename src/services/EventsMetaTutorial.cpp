#include "services/EventsMetaTutorial.h"

#include "core/saves/Serializer.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Serializer;

std::unique_ptr<StepsCompleteData> EventsMetaTutorial::_cachedSavesData;

StepsCompleteData& EventsMetaTutorial::SavesData() {
    if (!_cachedSavesData) {
        StepsCompleteData::Register();
        std::shared_ptr<StepsCompleteData> loaded;
        if (Serializer::IsFileExist(SAVE_TUTORIAL_STEPS_FILE_NAME))
            loaded = Serializer::Load<StepsCompleteData>(SAVE_TUTORIAL_STEPS_FILE_NAME);
        _cachedSavesData = std::make_unique<StepsCompleteData>(loaded ? *loaded : StepsCompleteData());
        if (!_cachedSavesData->Steps) _cachedSavesData->Steps.emplace();
    }
    return *_cachedSavesData;
}

void EventsMetaTutorial::ReportStepComplete(const std::string& step) {
    StepsCompleteData& data = SavesData();
    EventsAnalytics* analytics = EventsAnalytics::Instance();
    if (data.Steps->contains(step) || !analytics) return;
    analytics->AnalyticsEventMetaTutorialStep(step);
    data.Steps->insert(step);
    Serializer::Save(SAVE_TUTORIAL_STEPS_FILE_NAME, data);
}

void EventsMetaTutorial::ResetStatics() {
    _cachedSavesData.reset();
}
