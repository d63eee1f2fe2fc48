#pragma once
// The start screen's try-this-skin button: decides whether the level about to
// be played offers a locked store skin for one level.
#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"

class GameSettings;

class OpenTryNewSkin : public Engine::Behaviour {
public:
    // Whether the level after `levelComplete` wins offers a skin. A zero
    // prize or try interval counts only the first such level.
    static bool IsTrySkin(int levelComplete, float giftProgress, int levelTrySkin,
                          const Engine::Vector4& periodGift, const GameSettings& settings);
    // The rule on the saved values; copies the gift period's steps into the
    // settings first. No settings: no offer.
    bool IsTrySkin() const;
    // True when no locked skin is left to give away (or no settings manager).
    static bool IsOpenAllSkin();
};
