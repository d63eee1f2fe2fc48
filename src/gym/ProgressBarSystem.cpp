/*
 * Fills an image through the desk bar's Fill, against a maximum kept between resets, so a changed
 * time per bottle shows only after the next reset.
 */
#include "gym/ProgressBarSystem.h"

#include "gym/GameHandleMeta.h"
#include "gym/ProgressBarAdministrationSystem.h"

namespace Jolvek {

ProgressBarSystem::ProgressBarSystem(Engine::Image* image, const PlayerMetaConfig* playerMetaConfig)
    : _image(image), _playerMetaConfig(playerMetaConfig) {
    ReadMaximum();
}

void ProgressBarSystem::ReadMaximum() {
    // Without a manager the last value stays; at first that is 0, which keeps the bar empty.
    if (const GameHandleMeta* meta = GameHandleMeta::Instance()) _maxValue = meta->GetTimeTakeAwayBottle();
}

void ProgressBarSystem::ResetProgress() {
    if (Engine::Image* image = _image.Get()) image->SetFillAmount(0.0f);
    ReadMaximum();
}

void ProgressBarSystem::UpdateProgreess(float currentProgress) {
    if (Engine::Image* image = _image.Get())
        image->SetFillAmount(ProgressBarAdministrationSystem::Fill(currentProgress, _maxValue));
}

}  // namespace Jolvek
