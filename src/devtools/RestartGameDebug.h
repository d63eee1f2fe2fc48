#pragma once
// Restarts the level, or skips levels: a pending try-skin opens its keep panel instead of the restart.
#include "devtools/DevelopmentWidget.h"

class RestartGameDebug : public DevelopmentWidget {
public:
    void OnRestartClick();
    void OnNextLevelRestartClick(int value);

private:
    static void RestartOrOfferSkin();
};
