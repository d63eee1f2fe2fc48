#pragma once
// A payload over an array of values: DataProvider({250, true}).GetData<int>() is 250.
// Elements are matched by their exact type (pass pointers as the type asked for).
#include <any>
#include <initializer_list>
#include <vector>

#include "core/ui/IDataProvider.h"

namespace Modules::UI {

class DataProvider : public IDataProvider {
public:
    DataProvider() = default;
    DataProvider(std::initializer_list<std::any> data) : _data(data) {}
    explicit DataProvider(std::vector<std::any> data) : _data(std::move(data)) {}

protected:
    const std::any* Find(const std::type_info& type) const override {
        for (const auto& item : _data)
            if (item.type() == type) return &item;
        return nullptr;
    }

private:
    std::vector<std::any> _data;
};

}  // namespace Modules::UI
