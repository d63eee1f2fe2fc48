#pragma once
// A panel's contract: its id, a timed show and hide, and a lookup of the
// components on the panel's own object.
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace Modules::UI {

class IPanel {
public:
    virtual ~IPanel() = default;
    virtual int Id() const = 0;
    virtual Engine::Routine Show() = 0;
    virtual Engine::Routine Hide() = 0;
    // The panel's own object.
    virtual Engine::GameObject& PanelObject() const = 0;

    // A component of type T on the panel's own object, or none.
    template <class T>
    T* GetComponent() const {
        return PanelObject().GetComponent<T>();
    }
};

}  // namespace Modules::UI
