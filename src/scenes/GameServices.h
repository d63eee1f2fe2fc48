#pragma once
// The game scene's service objects: the persistent ad gate with its
// interstitial counter, and the house banner at the bottom of the first screen.
#include "engine/scene/Scene.h"
#include "scenes/GameSceneSettings.h"

namespace Jolvo::Scenes {

void BuildAdGate(Engine::Scene& scene, const GameSceneSettings& v);
void BuildHouseBanner(Engine::Scene& scene, const GameSceneSettings& v);

}  // namespace Jolvo::Scenes
