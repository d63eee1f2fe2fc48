/*
 * Turns a count of elapsed seconds into a bar fill and a text label, both worked out from the same
 * total so they agree.
 */
#include "gym/WorldBuildingUI.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"
#include "gym/GameHandleMeta.h"

namespace Jolvek {
namespace {

Engine::Routine FaceCamera(WorldBuildingUI& ui) {
    // The wait puts the camera lookup one frame later, and the rotation is copied once, so later
    // camera turns are not followed.
    co_await Engine::NextFrame();
    if (Engine::Camera* camera = Engine::Camera::Main())
        ui.GetTransform().SetRotation(camera->GetTransform().Rotation());
}

}  // namespace

void WorldBuildingUI::Start() {
    if (_isLookAtCamera) StartCoroutine(FaceCamera(*this));
}

void WorldBuildingUI::InitProgressBar(float SecondUpgrade) {
    (void)SecondUpgrade;
    UpdateProgressBar(0.0f);
}

void WorldBuildingUI::UpdateProgressBar(float secondTraining) {
    if (const GameHandleMeta* meta = GameHandleMeta::Instance()) _maxSeconds = meta->GetSpeedTimeBusy();
    // With 13 of 90 seconds the fill is about 0.14; the test for a positive total avoids dividing
    // by zero.
    if (Engine::Image* bar = _progressBar.Get())
        bar->SetFillAmount(_maxSeconds > 0.0f ? secondTraining / _maxSeconds : 0.0f);
    if (Engine::Text* text = _textProgress.Get())
        text->SetText(WholeText(secondTraining) + "/" + WholeText(_maxSeconds));
}

std::string WorldBuildingUI::WholeText(float value) {
    // Casting NaN or infinity to an integer is undefined, so they leave here; 12.5 gives "13".
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<long long>(std::round(double(value))));
}

}  // namespace Jolvek
