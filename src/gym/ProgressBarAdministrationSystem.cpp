/*
 * Sets an image's fill from elapsed time, and leaves out the drawing when the image is gone.
 */
#include "gym/ProgressBarAdministrationSystem.h"

#include <algorithm>

namespace Jolvek {

float ProgressBarAdministrationSystem::Fill(float progress, float maximum) {
    // With a maximum of 2, progress 1 gives 0.5 and 3 gives 1.
    return maximum > 0.0f ? std::min(1.0f, progress / maximum) : 0.0f;
}

void ProgressBarAdministrationSystem::ResetProgress() {
    if (Engine::Image* image = _image.Get()) image->SetFillAmount(0.0f);
}

void ProgressBarAdministrationSystem::UpdateProgreess(float currentProgress) {
    if (Engine::Image* image = _image.Get()) image->SetFillAmount(Fill(currentProgress, _maxDuration));
}

}  // namespace Jolvek
