#pragma once
// The page dots: while enabled, one dot per page of the store's catalogue
// (from a template, under _parent, on a background sized to the page count),
// the dot of the current page lit. The dot of page 0 is lit when enabled,
// until the first index change.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "store/PagePointer.h"

namespace Modules::Store {

class StoreController;
class StoreScrollSnap;

class DynamicPagesCounter : public Engine::Behaviour {
public:
    Engine::Ref<StoreScrollSnap> _storeScrollSnap;
    Engine::Ref<StoreController> _storeController;
    float _onePageBackgroundPanelSize = 100.0f;
    std::string _pagePointerTemplate;  // template address of a PagePointer object
    Engine::Ref<Engine::RectTransform> _background;
    Engine::Ref<Engine::Transform> _parent;

    void ChangeIndex(int index);
    const std::vector<Engine::Ref<PagePointer>>& PagePointers() const { return _pagePointers; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Ref<PagePointer>> _pagePointers;
    Engine::Subscription _changeIndex;
};

}  // namespace Modules::Store
