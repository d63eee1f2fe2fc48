#pragma once
// A fan blowing down onto a trampoline: every entry of a character (a body
// with a PlayerHandler) plays the fan's haptic and switches the trampoline's
// parts by the character's untruncated health w: below `_weighMintHit` the
// trampoline (`_jumpTrampoline`) goes off, from `_weighMintHit` to
// `_weightRun` (both included) the hit (`_jumpHit`) goes off, above
// `_weightRun` both. A segment may set the two thresholds.
#include "core/flow/ILevelObjectFields.h"
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class FanDownObstacle : public Engine::Behaviour, public ILevelObjectFields {
public:
    Engine::Ref<Engine::GameObject> _jumpHit;
    Engine::Ref<Engine::GameObject> _jumpTrampoline;
    int _weighMintHit = 0;
    int _weightRun = 0;

    // Null when none is set.
    VibrationConfig* VibrateFan() const { return _vibrateFan.Get(); }
    void SetVibrateFan(Engine::AssetReference config) { _vibrateFan.SetReference(std::move(config)); }

    void OnTriggerEnter(Engine::Collider& other) override;
    void ApplyLevelFields(const Engine::SettingsJson& fields) override;

private:
    SettingsAssetRef<VibrationConfig> _vibrateFan;
};
