/*
 * Reports on every enable, so hiding and reshowing reports again.
 */
#include "services/ScreenOpenEvent.h"

void ScreenOpenEvent::OnEnable() {
    EventsAnalyticsScreens::ScreenOpenEvent(_screenAnalyticsId, _reportLevel);
}
