#pragma once
// One item of the skin store: its id (also the skin id), its price in coins,
// the lock a new player starts with, and whether it may be bought, won or
// given away (an item that may not is never counted as locked).
#include <string>

#include "store/IItem.h"

namespace Modules::Store {

class IItemSettings : public virtual IItem {
public:
    virtual int Price() const = 0;
    virtual bool IsLocked() const = 0;
    virtual bool CanBeSell() const = 0;
};

}  // namespace Modules::Store
