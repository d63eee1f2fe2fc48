#pragma once
// Closes the store screen: hides (or destroys) the store's object.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class CloseStoreButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _store;

    void OnClick() {
        if (_store) _store->SetActive(false);
    }
    void Destroy() {
        if (_store) Engine::Object::Destroy(_store.Get());
    }
};
