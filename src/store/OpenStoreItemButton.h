#pragma once
// The store's open-item button: shows the price of the current page's first
// locked item (greyed out while the coins do not cover it; hidden while the
// page has no locked item) and, when tapped, runs a roulette over the page's
// locked items the player can afford, highlighting them one after another
// with ever shorter pauses, then buys the last one highlighted (a random
// one) and wears it. At most one roulette runs; disabling the button stops
// it before it lands, with nothing paid. When it lands, the coins are
// checked again: if they no longer cover the price, nothing is bought.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/IStoreItem.h"

namespace Modules::Store {

class StoreController;

class OpenStoreItemButton : public Engine::Behaviour {
public:
    using Candidates = std::vector<Engine::Ref<IStoreItem>>;

    Engine::Ref<StoreController> _storeController;
    Engine::Ref<Engine::Text> _textStars;
    Engine::Ref<Engine::Text> _textOpen;
    Engine::Ref<Engine::Image> _starImage;
    float _firstPause = 0.5f;
    int _counter = 15;
    float _decreasePauseStep = 0.1f;
    Engine::Ref<Engine::GameObject> _buttonFx;
    Engine::Color _inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    // The button on this object, found when enabled unless set.
    Engine::Ref<Engine::Button> _button;

    virtual void UpdateInfo();
    virtual void SetActiveButton();
    virtual void SetInactiveButton();
    void UpdateButton(int) { UpdateInfo(); }
    void DisableButton() { GetGameObject().SetActive(false); }
    // Starts a roulette over the affordable locked items of the current page.
    void OnClick();
    bool IsRouletteRunning() const { return _roulette.IsRunning(); }
    // The candidates of a tap now, in cell order.
    Candidates CandidateItems() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The roulette routine over the candidates.
    virtual Engine::Routine SelectStoreItem(Candidates items);
    // The candidates in a random order.
    static Candidates Shuffled(Candidates items);
    // The winner is still locked and the coins still cover its price.
    static bool CanLand(const Engine::Ref<IStoreItem>& winner);
    // Buys and wears the winner when it can land (else logs it), then refreshes.
    void Land(const Engine::Ref<IStoreItem>& winner);
    void ClearRoulette() { _roulette = {}; }
    // The price UpdateInfo shows for the page's locked items (not empty): the first one's.
    virtual int ShownPrice(const std::vector<std::shared_ptr<const IItemSettings>>& locked) {
        return locked.front()->Price();
    }
    void SetLook(bool interactable, const Engine::Color& color);
    void ShowPrice(int price);

private:
    Engine::RoutineHandle _roulette;
    Engine::Subscription _coinsChanged;
};

}  // namespace Modules::Store
