#pragma once
// The attention badges of the gym button on the runner's start panel, decided
// from the gym's saved files without loading the gym. Badge 1 (`_attention`
// with `_imageAttention`) and badge 2 (`_attentionTwo` with
// `_imageAttentionTwo`) each show one of the sprites `_spriteRAttention`
// (entries 0, 2 and 3 are used). Rules, in order (Init):
// - locked: nothing at all; otherwise both badges are hidden first;
// - tutorial steps 1 to 3 with the runner past the gym's level: badge 1 shows 3;
// - past step 5 with an empty water machine: badge 1 shows 0;
// - more than one dollar lying ("DataDollar"): badge 1 shows 2, and when badge
//   1 was shown already, badge 2 shows 0 as well and the rules end;
// - at step 5: badge 1 shows 0 unless it shows 2;
// - a hire ("DataAuPair") that ran out more than 500 s ago: badge 1 shows 2,
//   badge 2 shows 0, and the rules end;
// - without a leaving time ("DataSsessionEnd") the rules end; a training saved
//   ("DataTraining") that began more than a training time plus 30 s ago:
//   badge 1 shows 2;
// - left at most 300 whole seconds ago, or nothing built ("Location_02"): end;
// - badge 1 shown: badge 1 shows 2 and badge 2 shows 0;
// - four or more things built: badge 1 shows 2.
// Saved times are read as UTC; a time in the future counts as no time passed.
#include <vector>

#include "core/settings/MetaConfig.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Jolvek {

class LocationNotification : public Engine::Behaviour {
public:
    static constexpr const char* DATA_DOLLAR_SAVE = "DataDollar";
    static constexpr const char* LOCATION_SAVE = "Location_02";
    // Seconds past a hire's end, a training's end and the leaving time that make a badge.
    static constexpr float HIRE_ENDED = 500.0f;
    static constexpr float TRAINING_ENDED = 30.0f;
    static constexpr int LEFT_AGO = 300;
    static constexpr size_t BUILT_ENOUGH = 4;

    // Set in the scene.
    SettingsAssetRef<MetaConfig> _metaConfig;
    Engine::Ref<Engine::GameObject> _attention;
    Engine::Ref<Engine::Image> _imageAttention;
    Engine::Ref<Engine::GameObject> _attentionTwo;
    Engine::Ref<Engine::Image> _imageAttentionTwo;
    std::vector<Engine::SpritePtr> _spriteRAttention;

    // Decides the badges; called by the gym button when it updates.
    void Init(bool isLocked);
    // More than one dollar record lies in the gym.
    bool ToChekedMoney() const;
    // The training time of the gym's formulas, over the game's gym settings
    // (this button's own when the game has none).
    float GetSpeedTimeBusy() const;

private:
    // Badge 1 or 2 shows sprite `sprite`.
    void ShowOne(size_t sprite);
    void ShowTwo(size_t sprite);
    bool IsShown(const Engine::Ref<Engine::GameObject>& badge) const;
    const MetaConfig* GameConfig() const;

    // The sprite badge 1 shows, while shown.
    size_t _spriteOne = 0;
};

}  // namespace Jolvek
