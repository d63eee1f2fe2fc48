#pragma once
// On a store cell: once the cell has its item, a selected cell shows itself
// selected. When enabled it takes the cell's IStoreItem and checks at the end
// of every frame whether the cell's settings have arrived; then, if the cell
// is the selected one, it calls Select() and stops. Disabling stops the check.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "store/IStoreItem.h"

namespace Trosmel {

class InitSelectItem : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine WaitForSettings();

    Engine::Ref<Modules::Store::IStoreItem> _item;
    Engine::RoutineHandle _routine;
};

}  // namespace Trosmel
