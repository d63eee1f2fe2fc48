/*
 * A touch pays out in two halves: Collect handles the visuals and AddedMoney the balances, the
 * trace and the stored record. OnTriggerEnter picks the effect by who touched the pack and then
 * runs both halves in that order. The _collected flag is shared between them and is never cleared,
 * so PlayPlayerFX or PlayAssistentFX called alone uses up the pack without paying.
 */
#include "gym/Dolars_FX.h"

#include "core/saves/Saves.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "gym/AuPair.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/GameHandleMeta.h"
#include "gym/PlayerMetaController.h"
#include "services/EventsMetaProgress.h"

using Modules::Saves::Saves;

void Dolars_FX::OnTriggerEnter(Engine::Collider& other) {
    if (_collected) return;
    Engine::GameObject& body = other.GetGameObject();
    if (body.GetComponentInParent<PlayerMetaController>())
        PlayPlayerFX();
    else if (body.GetComponentInParent<AuPair>())
        PlayAssistentFX();
    else
        return;
    AddedMoney();
}

void Dolars_FX::PlayPlayerFX() {
    Collect(dollarPlayerFX.Get(), true);
}

void Dolars_FX::PlayAssistentFX() {
    Collect(dollarAssistentFX.Get(), false);
}

void Dolars_FX::Collect(Engine::GameObject* effect, bool label) {
    _collected = true;
    if (Engine::TextMesh* text = tmp.Get(); text && label) text->SetText(std::to_string(Income) + "$");
    // The callback holds a Ref and tests it, because the pack may already be destroyed, for
    // example with its scene, before the tween ends.
    Engine::Ref<Engine::GameObject> self = &GetGameObject();
    Engine::Tweens::Scale(GetTransform(), 0.0f, SHRINK_SECONDS).OnComplete([self] {
        if (self) Engine::Object::Destroy(self.Get());
    });
    if (effect) {
        Engine::Transform* parent = GetTransform().Parent();
        // The effect must leave the pack, since a child of a deactivated object would not show. It
        // goes to the pack's grandparent, or to the parent when there is no grandparent.
        effect->GetTransform().SetParent(parent && parent->Parent() ? parent->Parent() : parent);
        effect->SetActive(true);
    }
    GetGameObject().SetActive(false);
}

void Dolars_FX::AddedMoney() {
    EventsMetaProgress::ReportGetMoney(Income);
    GameHandleMeta* meta = GameHandleMeta::Instance();
    if (meta) meta->SetIsCollectMoney(true);
    // Without a GameHandleMeta the income is 0, yet the record is still removed. With Income 30
    // and a current income of 50, both balances gain 50.
    const int income = meta ? int(meta->GetIncomeLocation()) : 0;
    Saves::DollarCurrency().Add(income);
    Saves::DollarCurrencyFull().Add(income);
    GameHandleMeta::TraceGym("collect", {{"machine", ID}, {"income", income}, {"shown", Income}});
    if (BunchOfMoneyStorage* storage = BunchOfMoneyStorage::Instance()) {
        // Only guid is filled in, so it is all RemoveDollar gets to identify the pack by.
        DollarData record;
        record.guid = Guid;
        storage->RemoveDollar(record);
    }
}

void Dolars_FX::LateUpdate() {
    if (Engine::TextMesh* text = tmp.Get()) text->GetTransform().SetRotation(Engine::Quaternion::Identity());
}
