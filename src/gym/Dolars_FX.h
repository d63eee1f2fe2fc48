#pragma once
// One money pack lying in the gym. When the gym player's body enters its
// trigger volume the pack shows its label (the income and "$"), shrinks away
// and leaves its player effect behind; an assistant's body does the same
// without the label and with the assistant effect; anything else is ignored.
// Either way the collection credits the current income of one training (not
// what the pack shows) to the dollars and the dollars earned, and removes the
// pack's record from the storage. A pack pays once: it is deactivated at
// once, and a second entry (or a payment that would grow it meanwhile) finds
// it collected. Every frame its label keeps the world's rotation.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/TextMesh.h"

class Dolars_FX : public Engine::Behaviour {
public:
    static constexpr float SHRINK_SECONDS = 0.5f;

    // Set in the template.
    Engine::Ref<Engine::GameObject> dollarPlayerFX;
    Engine::Ref<Engine::GameObject> dollarAssistentFX;
    Engine::Ref<Engine::TextMesh> tmp;
    // Set by the pile or the storage.
    std::string Guid;
    int ID = 0;
    int Income = 0;

    void PlayPlayerFX();
    void PlayAssistentFX();
    // Credits one training's income and removes the pack's record.
    void AddedMoney();
    bool IsCollected() const { return _collected; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void LateUpdate() override;

private:
    void Collect(Engine::GameObject* effect, bool label);

    bool _collected = false;
};
