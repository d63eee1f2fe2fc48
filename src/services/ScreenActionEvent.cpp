/*
 * Passes its scene-set fields unchanged to the static reporter on click.
 */
#include "services/ScreenActionEvent.h"

void ScreenActionEvent::ClickHandler() {
    EventsAnalyticsScreens::ScreenActionEvent(_screenAnalyticsId, _actionId, _reportLevel);
}
