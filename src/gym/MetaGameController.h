#pragma once
// The gym scene's controller (Instance() is the one created last, null once it
// is destroyed). On its first frame it opens the gym: GameEvents.OnOpenMeta and
// the gym panel (when the panel stack exists), and the runner's light, input,
// character, level and follow camera switched off (when the game's manager
// exists). It holds the build spots' hooks, raised with the spot's object name,
// the move hint's hooks, the full-screen fade overlay, and the visit's leaving
// guard: a visit is left once, by whichever exit asks first.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

class MetaGameController : public Engine::Behaviour {
public:
    static constexpr float TIME_DELAY_ALPHA = 0.3f;
    static constexpr float TIME_DURATION_ALPHA = 0.3f;

    // Show / hide the move hint.
    Engine::Event<> OnActiveMoveTutorial;
    Engine::Event<> OnDeactiveMoveTutorial;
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
    // Activates the overlay and fades it to black at 0.6 alpha.
    void ToFadeImage();
    // Black at alpha 0.01, then after TIME_DELAY_ALPHA a linear move from
    // transparent black to the colour over TIME_DURATION_ALPHA, ending on it.
    Engine::Routine DoAlpha(float r, float g, float b, float a);
    // Sets the layer on the object and all its descendants.
    static void SetLayerBuiildings(Engine::Transform& parent, int layer);
    void LoadData() {}

    // The runner's directional light, input, character, level and follow camera on or off.
    static void SetRunnerActive(bool active);

    // True for the first exit of the visit that asks; false for every later one.
    bool TryBeginLeaving();
    bool IsLeaving() const { return _isLeaving; }

    void Awake() override { Engine::SceneSingleton<MetaGameController>::Replace(this); }
    void Start() override;
    void OnDestroy() override { Engine::SceneSingleton<MetaGameController>::Release(this); }

private:
    bool _isLeaving = false;
};
