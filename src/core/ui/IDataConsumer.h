#pragma once
// The side of a panel that accepts a payload when the panel opens.
#include "core/ui/IDataProvider.h"

namespace Modules::UI {

class IDataConsumer {
public:
    virtual ~IDataConsumer() = default;
    virtual void SetData(const IDataProvider& data) = 0;
};

}  // namespace Modules::UI
