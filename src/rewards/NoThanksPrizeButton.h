#pragma once
// Leaves the prize screen: "Out" on the nearest animator, 0.8 s, then the
// win panel (or the boss gate panel after a boss level whose gift step does
// not complete the gift bar) with the level's coins. A tap while leaving is
// ignored.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

class NoThanksPrizeButton : public Engine::Behaviour {
public:
    static constexpr const char* OUT = "Out";
    static constexpr float OUT_SECONDS = 0.8f;

    void OnClick();
    void ClearClose();
    void InterstitialAdClosed();
    // The panel that follows the prize screen.
    static int NextPanel(int levelComplete, float giftProgress, float giftStep, int bossPeriod);

private:
    Engine::Routine Close();
    Engine::RoutineHandle _corClose;
};
