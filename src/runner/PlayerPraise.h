#pragma once
// The character's praise pop-ups. On its first frame it listens to the
// PlayerHandler and the JolvekHuman on its own object, when there are:
// - PraiseBurger positive pickups in a row (a pickup worth 0 or less restarts
//   the count) praise at the eat-burger position;
// - the handler's praise notice praises at the finish position;
// - a fighter's blow with praise 1 praises with its text at the boss-fight position.
// A praise goes to the praise panel when one is set (text unchanged);
// otherwise, when GameEvents.OnPraisePlay has listeners, an empty text becomes
// the next praise text (the first of PraiseSettings, then the list rotates by
// one) and the event is raised. Without panel and listeners, or without any
// praise text to give, nothing happens and no text is consumed.
#include <string>

#include "core/flow/PraisePopUpPanel.h"
#include "core/settings/PraiseSettings.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class PlayerHandler;
class JolvekHuman;

class PlayerPraise : public Engine::Behaviour {
public:
    // Set in the template.
    void SetPraiseSettings(Engine::AssetReference settings) {
        _praiseSettings.SetReference(std::move(settings));
    }
    void SetPositions(Engine::Vector3 bossFight, Engine::Vector3 assUpFinish, Engine::Vector3 eatBurger) {
        _positionBossFight = bossFight;
        _positionAssUpFinish = assUpFinish;
        _positionEatBurger = eatBurger;
    }
    void SetPraisePopUpPanel(PraisePopUpPanel* panel) { _praisePopUpPanel = panel; }
    int CountBurger() const { return _countBurger; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnHealthChange(int amount);
    void Praise(std::string text, Engine::Vector3 position);

    SettingsAssetRef<PraiseSettings> _praiseSettings;
    Engine::Vector3 _positionBossFight{};
    Engine::Vector3 _positionAssUpFinish{};
    Engine::Vector3 _positionEatBurger{};
    Engine::Ref<PraisePopUpPanel> _praisePopUpPanel;
    Engine::Ref<PlayerHandler> _playerHandler;
    Engine::Ref<JolvekHuman> _jolvekPlayer;
    int _countBurger = 0;
    Engine::Subscriptions _subscriptions;
};
