/*
 * Builds the row of page dots on enable and destroys it on disable, so each opening reflects the
 * current catalogue. In between, the scroll snap's index event drives which dot is lit.
 */
#include "store/DynamicPagesCounter.h"

#include "engine/scene/Templates.h"
#include "store/StoreController.h"
#include "store/StoreScrollSnap.h"

namespace Modules::Store {

void DynamicPagesCounter::OnEnable() {
    int pages = 0;
    if (_storeController && _storeController->StorePageSettings())
        pages = int(_storeController->StorePageSettings()->StorePages().size());
    // Three pages at 100 each give a width of 300; the height is kept.
    if (_background)
        _background->SetSizeDelta({_onePageBackgroundPanelSize * float(pages), _background->SizeDelta().y});
    _pagePointers.clear();
    for (int i = 0; i < pages; ++i) {
        Engine::GameObject* dot = Engine::Instantiate(_pagePointerTemplate, _parent.Get());
        // A failed dot still takes a slot as null, so that vector positions keep matching page
        // indexes.
        _pagePointers.emplace_back(dot ? dot->GetComponent<PagePointer>() : nullptr);
    }
    ChangeIndex(0);
    if (_storeScrollSnap)
        _changeIndex = _storeScrollSnap->OnChangeIndex.Subscribe([this](int index) { ChangeIndex(index); });
}

void DynamicPagesCounter::ChangeIndex(int index) {
    for (auto& dot : _pagePointers)
        if (dot && dot->IsActive()) dot->Disable();
    // An index outside the dots, or any index with no pages, leaves every dot unlit.
    if (index >= 0 && index < int(_pagePointers.size()) && _pagePointers[size_t(index)])
        _pagePointers[size_t(index)]->Enable();
}

void DynamicPagesCounter::OnDisable() {
    _changeIndex.Unsubscribe();
    for (auto& dot : _pagePointers)
        if (dot) Engine::Object::Destroy(&dot->GetGameObject());
    _pagePointers.clear();
}

}  // namespace Modules::Store
