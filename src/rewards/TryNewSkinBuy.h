#pragma once
// The keep panel after a level won with a tried skin: previews the tried skin
// (being worn) and opens the win panel (or, after a boss win, the boss gate
// unless this level completes the gift bar) once the skin was kept and a
// moment has passed, or at once on the no-thanks or continue button.
#include <memory>

#include "core/ui/IDataConsumer.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "rewards/StateNewSkin.h"
#include "runner/skins/CharacterSkinController.h"
#include "store/StoreItemSettings.h"

class TryNewSkinBuy : public Engine::Behaviour, public Modules::UI::IDataConsumer {
public:
    Engine::Ref<CharacterSkinController> _skinPreview;  // optional
    Engine::Ref<Engine::GameObject> _gameplayWinPanel;  // optional
    float _scaleRig = 1.0f;
    float _durationComplete = 2.0f;

    const std::shared_ptr<const Modules::Store::StoreItemSettings>& Skin() const { return _skin; }
    bool IsBoss() const { return _isBoss; }
    StateNewSkin State() const { return _stateNewSkin; }

    // The payload: whether the win came from the boss duel.
    void SetData(const Modules::UI::IDataProvider& data) override;
    // The tried skin was kept: the panel moves on after _durationComplete.
    void OnBuySkinComplete();
    void OpenWinPanel();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Close();

    std::shared_ptr<const Modules::Store::StoreItemSettings> _skin;
    float _timeRestart = 0.0f;
    bool _isBoss = false;
    StateNewSkin _stateNewSkin = StateNewSkin::None;
    Engine::Subscription _buyClose;
};
