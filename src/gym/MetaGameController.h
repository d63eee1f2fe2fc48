#pragma once
// The gym scene's controller (Instance() is the one created last, null once it
// is destroyed). So far it holds the build spots' hooks, raised with the
// spot's object name, and the full-screen fade overlay that a build hides;
// opening the gym panel, the runner's objects and the tutorial hooks come
// with the gym's entering and leaving.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/ui/Image.h"

class MetaGameController : public Engine::Behaviour {
public:
    // The player stepped on an open spot it can pay for.
    Engine::Event<const std::string&> OnBuildMeta;
    // The player stepped on an open machine it cannot pay for, while builds for a video are on.
    Engine::Event<const std::string&> OnBuildMetaAds;
    // The player left a spot, or a spot was built.
    Engine::Event<const std::string&> OnBuildMetaExit;

    // Set in the scene.
    Engine::Ref<Engine::Image> _fadeImage;

    static MetaGameController* Instance() { return Engine::SceneSingleton<MetaGameController>::Current(); }
    Engine::Image* FadeImage() const { return _fadeImage.Get(); }
    // Deactivates the overlay's object.
    void HideFadeImage();

    void Awake() override { Engine::SceneSingleton<MetaGameController>::Replace(this); }
    void OnDestroy() override { Engine::SceneSingleton<MetaGameController>::Release(this); }
};
