#pragma once
// A store cell without a picture: shows the item's lock marker, selection
// frame, roulette highlight and unlock effect, and pays for the item.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"
#include "store/IStoreItem.h"

namespace StoreDemo {

class StoreItemComponent : public Engine::Behaviour, public Modules::Store::IStoreItem {
public:
    Engine::Ref<Engine::RectTransform> _itemSelect;
    Engine::Ref<Engine::RectTransform> _itemLocked;
    Engine::Ref<Engine::GameObject> _highLighted;
    Engine::Ref<Engine::GameObject> _unlockEffect;

    std::shared_ptr<const Modules::Store::IItemSettings> Settings() const override { return _settings; }
    void SetSettings(std::shared_ptr<const Modules::Store::IItemSettings> settings) override {
        _settings = std::move(settings);
    }
    Engine::Event<const std::string&>& OnItemClicked() override { return _onItemClicked; }
    int WatchVideoCounter() const { return _videoCounter; }
    void SetWatchVideoCounter(int value) { _videoCounter = value; }

    // Highlight and lock marker hidden, the selection frame as saved, then the
    // lock marker shown when the item is locked.
    void Init() override;
    bool IsLocked() const override;
    bool IsSelected() const override;
    void Select() override;
    void Deselect() override;
    void HighLight(float seconds) override;
    // Pays the price (the caller has checked the balance) and unlocks the
    // item. The lock is written before the coins, whose flush stores both
    // together: a kill after it keeps the paid item.
    void Unlock() override;
    void OnClickedInvoke() override;

protected:
    static void SetShown(Engine::GameObject* go, bool shown);
    static Engine::GameObject* ObjectOf(const Engine::Ref<Engine::RectTransform>& rect);
    const std::string& ItemId() const;

private:
    Engine::Routine HighLightFor(float seconds);

    std::shared_ptr<const Modules::Store::IItemSettings> _settings;
    int _videoCounter = 0;
    Engine::Event<const std::string&> _onItemClicked;
    Engine::RoutineHandle _highLight;
};

}  // namespace StoreDemo
