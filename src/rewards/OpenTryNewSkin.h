#pragma once
// The start screen's try-this-skin button: decides whether the level about to
// be played offers a locked store skin for one level, shows the offered
// skin's portrait and opens the try panel.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "store/StoreItemSettings.h"

struct GameSettings;
class TrySkinLogic;

class OpenTryNewSkin : public Engine::Behaviour {
public:
    std::shared_ptr<const PlayerCharactersAllSkinsSettings> _skinsSettings;
    Engine::Ref<TrySkinLogic> _panelTrySkin;
    Engine::Ref<Engine::Image> _imagesGirls;
    float _portraitScale = 1.0f;

    // The offered item; null while nothing is offered.
    std::shared_ptr<const Modules::Store::StoreItemSettings> Skin;

    // Whether the level after `levelComplete` wins offers a skin. A zero
    // prize or try interval counts only the first such level.
    static bool IsTrySkin(int levelComplete, float giftProgress, int levelTrySkin,
                          const Engine::Vector4& periodGift, const GameSettings& settings);
    // The rule on the saved values; copies the gift period's steps into the
    // settings first. No settings: no offer.
    bool IsTrySkin() const;
    // True when no locked skin is left to give away (or no settings manager).
    static bool IsOpenAllSkin();
    // Hides the button on a level without an offer, else offers a skin.
    void FindSkin();
    // Shows the try panel.
    void OnClick();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Random _rnd;
    Engine::Subscriptions _saved;
};
