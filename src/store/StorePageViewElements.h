#pragma once
// Decorations shown only while a page of their kind is the current page.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Modules::Store {

struct StorePageViewElements {
    std::string _pageType;
    std::vector<Engine::Ref<Engine::GameObject>> _viewObjects;

    const std::string& PageType() const { return _pageType; }
    const std::vector<Engine::Ref<Engine::GameObject>>& ViewObjects() const { return _viewObjects; }
};

}  // namespace Modules::Store
