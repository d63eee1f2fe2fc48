#pragma once
// Shows the interstitial counter straight from the preference store, every
// 21st frame: "Inters: <b>count</b> Date: day" ("--.--.----.--.--" while no
// day is recorded). A click counts one watched interstitial.
#include "devtools/DebugButton.h"
#include "engine/ui/Text.h"

class InterstitialCountInfo : public DebugButton {
public:
    static constexpr const char* AmountKey = "InterstitialsShownToday";
    static constexpr const char* DateKey = "InterstitialRecordedDay";
    static constexpr int SkipUpdates = 20;

    Engine::Ref<Engine::Text> _infoText;

    void Update() override;
    void OnClick() override;

private:
    int skipsLeft = 0;
};
