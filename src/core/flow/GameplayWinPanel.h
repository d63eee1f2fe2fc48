#pragma once
// The continue control of a win panel: the first press after the panel was
// shown leads on (an interstitial unless it came before the win, then the
// next level); on the boss-win panel it also counts a hammer level, and in the
// arena form it counts the battle and goes back to the game scene.
#include "core/flow/ReturnMetaGame.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace CompleteProjectCoverTemplate {

class GameplayWinPanel : public Engine::Behaviour {
public:
    bool _isWinBoss = false;   // set on the boss-win panel
    bool _isMiniGame = false;  // set on the arena form
    Engine::Ref<ReturnMetaGame> _returnMetaGame;
    bool isClick = false;

    bool IsClick() const { return isClick; }
    void SetIsClick(bool v) { isClick = v; }
    // Whether the panels ask for an interstitial before leading on (not with
    // forced rewarded ads, nor when it came before the win).
    static bool InterstitialAfterWin();

    void OnEnable() override { isClick = false; }
    void OnClick();
};

}  // namespace CompleteProjectCoverTemplate
