#pragma once
// The contract of one store cell: the item it shows, the tap event with the
// item id, and the look and purchase operations the store, the roulettes and
// the rewards call.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "store/IItemSettings.h"

namespace Modules::Store {

class IStoreItem {
public:
    virtual ~IStoreItem() = default;
    virtual std::shared_ptr<const IItemSettings> Settings() const = 0;
    virtual void SetSettings(std::shared_ptr<const IItemSettings> settings) = 0;
    // Raised with the item id when the player taps the cell.
    virtual Engine::Event<const std::string&>& OnItemClicked() = 0;
    // Brings the look in line with the saved state (lock marker, selection frame, highlight off).
    virtual void Init() = 0;
    // The saved lock state of the item.
    virtual bool IsLocked() const = 0;
    virtual bool IsSelected() const = 0;
    // Makes the item the worn one and shows the selection frame.
    virtual void Select() = 0;
    // Hides the selection frame (the saved selection stays).
    virtual void Deselect() = 0;
    virtual void HighLight(float seconds) = 0;
    // Pays the price, unlocks the item, plays the unlock effect.
    virtual void Unlock() = 0;
    // Raises OnItemClicked with the item id.
    virtual void OnClickedInvoke() = 0;
};

}  // namespace Modules::Store
