#pragma once
// The smallest item contract: an id.
#include <string>

namespace Modules::Store {

class IItem {
public:
    virtual ~IItem() = default;
    virtual const std::string& Id() const = 0;
};

}  // namespace Modules::Store
