#pragma once
// The developer tools of development builds on the game's screens. Each screen
// gets a canvas "DeveloperCanvas" above its own interface holding a container
// with a MyUtilites::DisablerNonDebug, so a release build shows none of it: a small
// "DEV" button at the left edge opens and closes the tools' panel (a grid of
// cheat buttons and switches). The game screen also has the level timer at the
// left edge, outside the container: it times in any build and shows itself in
// development builds only. The runner's canvas hides while the gym is open. The kit's debug button (its own
// overlay, persistent) is placed by the loading scene.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Scene;
}

namespace Jolvo::Scenes {

// The kit's debug button, from the loading scene; it outlives every scene and
// destroys itself outside development builds.
void PlaceKitDebugButton();
// The runner's tools: currencies, win, restart and skip, size, vibration,
// saves, the developer switch, the interstitial counter and the remote-switch
// override panel.
void BuildGameDeveloperTools(Engine::Scene& scene);
// The gym's tools: currencies and energy, the trainings and the assistant's
// hire cut short, every machine readied, the money effect, the developer
// switch, and the camera panel over the given virtual camera objects.
void BuildGymDeveloperTools(Engine::Scene& scene,
                            const std::vector<Engine::Ref<Engine::GameObject>>& cameras);

}  // namespace Jolvo::Scenes
