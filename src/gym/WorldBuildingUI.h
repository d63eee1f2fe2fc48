#pragma once
// The progress bar over a training machine: the fill of the training's
// seconds over the training time, and the two as whole numbers, "13/90".
// With `_isLookAtCamera` it turns, once, one frame after its first, to the
// main camera's rotation.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Jolvek {

class WorldBuildingUI : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::Text> _textProgress;
    Engine::Ref<Engine::Image> _progressBar;
    bool _isLookAtCamera = false;
    float _maxSeconds = 0.0f;

    // Shows 0 seconds.
    void InitProgressBar(float SecondUpgrade);
    // The training time is read afresh from the gym manager (kept without one);
    // fill = seconds / training time (0 for no training time).
    void UpdateProgressBar(float secondTraining);
    // A number with no decimals, halves rounded away from zero ("0" for a value that is no number).
    static std::string WholeText(float value);

    void Start() override;
};

}  // namespace Jolvek
