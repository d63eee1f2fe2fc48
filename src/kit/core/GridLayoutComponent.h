#pragma once
// On its first frame sets its grid's cell width to the width of its rectangle and the cell height to 150.
#include "engine/scene/Behaviour.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace OrvantSDK {

class GridLayoutComponent : public Engine::Behaviour {
public:
    static constexpr float CELL_HEIGHT = 150.0f;

    void Start() override {
        auto* grid = GetComponent<Engine::GridLayoutGroup>();
        auto* rect = GetComponent<Engine::RectTransform>();
        if (grid && rect) grid->SetCellSize({rect->GetRect().Width(), CELL_HEIGHT});
    }
};

}  // namespace OrvantSDK
