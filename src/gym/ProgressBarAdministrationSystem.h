#pragma once
// The gym player's bar while it stands at the reception desk: the fill is the
// time stood over the duration given when made, capped at 1.
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace Jolvek {

class ProgressBarAdministrationSystem {
public:
    ProgressBarAdministrationSystem(Engine::Image* image, float maxDuration)
        : _image(image), _maxDuration(maxDuration) {}

    void ResetProgress();
    void UpdateProgreess(float currentProgress);
    // The smaller of 1 and progress / maximum; 0 for a maximum that is not positive.
    static float Fill(float progress, float maximum);

private:
    Engine::Ref<Engine::Image> _image;
    float _maxDuration;
};

}  // namespace Jolvek
