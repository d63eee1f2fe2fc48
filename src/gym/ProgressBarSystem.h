#pragma once
// The gym player's bar while it takes bottles at the fridge: the fill is the
// taking's progress over the time per bottle (GameHandleMeta's
// GetTimeTakeAwayBottle), read when made and at every reset, capped at 1.
#include "core/settings/PlayerMetaConfig.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace Jolvek {

class ProgressBarSystem {
public:
    ProgressBarSystem(Engine::Image* image, const PlayerMetaConfig* playerMetaConfig);

    void ResetProgress();
    void UpdateProgreess(float currentProgress);
    float Maximum() const { return _maxValue; }

private:
    void ReadMaximum();
    Engine::Ref<Engine::Image> _image;
    const PlayerMetaConfig* _playerMetaConfig;
    float _maxValue = 0.0f;
};

}  // namespace Jolvek
