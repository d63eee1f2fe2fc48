#pragma once
// The start panel's logic: the strip of six level badges (where the player
// stands in the current block of six levels, boss levels marked) and the one
// tap that starts the level.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

class LevelPanleInfo;

class StartGameLogic : public Engine::Behaviour {
public:
    static constexpr int LEVEL_PROGRESS_MAX = 6;

    // Set in the scene: the badge templates' addresses and the badges' parent.
    std::string _pfLevelAss;
    std::string _pfLevelNumber;
    Engine::Vector2 _positionStart{-208.0f, 0.0f};
    Engine::Vector2 _positionAssOffset{85.0f, 0.0f};
    Engine::Vector2 _positionNumberOffset{66.0f, 0.0f};
    Engine::Ref<Engine::RectTransform> _anchorLevelPanel;
    bool IsTapToPlaly = false;

    // The first level the strip shows for a number of levels won.
    static int FirstLevelOfStrip(int levelComplete);
    // Whether level n ends in a boss duel for the boss period.
    static bool IsBossLevel(int level, int periodShowBoss);

    // Starts the level once until the level ends.
    void OnTapToPlay();
    void UpdateLevelProgress();
    void EndGame() { IsTapToPlaly = false; }
    const std::vector<Engine::Ref<LevelPanleInfo>>& Badges() const { return _badges; }

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Subscriptions _subscriptions;
    std::vector<Engine::Ref<LevelPanleInfo>> _badges;
};
