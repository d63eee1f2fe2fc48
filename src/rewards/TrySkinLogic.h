#pragma once
// The try panel over the start screen: pauses the game, previews the offered
// skin (the first-offer item once, then a random locked giveaway skin, the
// last declined gift last) and holds the try and skip buttons. Without a skin
// to offer it closes at once and leaves the start screen as it was.
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "runner/skins/CharacterSkinController.h"
#include "store/StoreItemSettings.h"

class TrySkinLogic : public Engine::Behaviour {
public:
    Engine::Ref<CharacterSkinController> _skinPreview;  // optional
    Engine::Ref<Engine::Button> _btnClose;
    std::string _firstOpenItem;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _gloss;  // optional
    float _scacleRig = 1.0f;

    const std::shared_ptr<const Modules::Store::StoreItemSettings>& Skin() const { return _skin; }

    // The item to offer (kept until ResetSkin); null when none is left.
    std::shared_ptr<const Modules::Store::StoreItemSettings> GetSkin();
    void ResetSkin() { _skin = nullptr; }
    // Invisible and inert, still active.
    void Hide();

    // Puts the skin worn before a try back on (a skin the catalogue lacks is
    // skipped with a log line) and ends the try.
    static void RestorePreviousSkin();

    void Awake() override;
    void OnEnable() override;

private:
    std::shared_ptr<const Modules::Store::StoreItemSettings> _skin;
    Engine::Random _rnd;
};
