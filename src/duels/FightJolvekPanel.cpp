/*
 * Feeds the duel screen from saves, skin settings and the health values passed in by its callers.
 * Start fills in the portraits and the opponent's name, from the battle record in the mini game
 * and otherwise from the saved skin and a random name. Both health bars go through UpdateFightHp,
 * whose first call fixes the full value; FightGate reads the enemy's full value to price its
 * sectors, so that health has to be shown first.
 */
#include "duels/FightJolvekPanel.h"

#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "duels/BattleInfoScene.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Wait.h"
#include "engine/ui/RectTransform.h"
#include "runner/skins/PortraitPlacement.h"

using Modules::Saves::Saves;

void FightJolvekPanel::Awake() {
    s_instance = this;
}

void FightJolvekPanel::OnDestroy() {
    // An older panel may be destroyed after a newer one has taken over; the check keeps the newer
    // one registered.
    if (s_instance.Get() == this) s_instance.Reset();
}

void FightJolvekPanel::Start() {
    _selectedSkinChanged = Saves::SelectedStoreItem().OnChanged.Subscribe(
        [this](const std::string&) { UpdatePortraitPlayer(); });
    UpdatePortraitPlayer();
    if (isMiniGame) {
        BattleInfoScene::Register();
        auto battle = Modules::Saves::Serializer::Load<BattleInfoScene>(BattleName);
        // Without a record, the enemy portrait and name stay as the scene set them.
        if (battle) {
            ShowPortrait(_portraitEnemy, battle->SkinEnemy);
            if (_enemyName) _enemyName->SetText(battle->NameEnemy + ":");
        }
    } else {
        ShowPortrait(_portraitEnemy, Saves::EnemySkinSetup().Value());
        if (_enemyName && !_namesEnemy.empty())
            _enemyName->SetText(
                _namesEnemy[size_t(Engine::Random::Shared().Range(0, int(_namesEnemy.size())))]);
    }
}

void FightJolvekPanel::UpdatePortraitPlayer() {
    // An empty selection is written back as "Default", so the lookup below has an id to search
    // for.
    if (Saves::SelectedStoreItem().Value().empty()) Saves::SelectedStoreItem().SetValue("Default");
    ShowPortrait(_portraitPlayer, Saves::SelectedStoreItem().Value());
}

void FightJolvekPanel::ShowPortrait(Engine::Ref<Engine::Image> image, const std::string& skinId) {
    if (!_skinsSettings) return;
    const PlayerCharacterSkinSettings* skin = _skinsSettings->GetSkinSettings(skinId);
    if (!skin) return;
    // The callback holds a Ref and checks it again, because the image may be gone by the time the
    // portrait arrives.
    skin->LoadPortrait(PortraitPlacement::Battle, [image](Engine::SpritePtr sprite) {
        Engine::Image* target = image.Get();
        if (!target || !sprite) return;
        target->SetSprite(sprite);
        if (Engine::RectTransform* rect = target->GetRectTransform())
            rect->SetSizeDelta({sprite->GetRect().Width(), sprite->GetRect().Height()});
    });
}

void FightJolvekPanel::UpdatePlayerFightHp(int health) {
    UpdateFightHp(_player, _slicedFaildeImagePlayer.Get(), _playerHp.Get(), health);
}

void FightJolvekPanel::UpdateEnemyFightHp(int health) {
    UpdateFightHp(_enemy, _slicedFaildeImageEnemy.Get(), _enemyHp.Get(), health);
}

void FightJolvekPanel::UpdateFightHp(Bar& bar, Engine::Image* image, Engine::Text* label, int health) {
    // A first health of 200 sets the full value and a target of 1; a later 150 gives 0.75.
    if (!bar.isUpdated) {
        bar.isUpdated = true;
        bar.max = float(health);
    }
    if (image) {
        float target = bar.max > 0.0f ? float(health) / bar.max : 0.0f;
        // Two fills running together would overwrite each other's amount. The new one starts from
        // the amount on screen, so the bar does not jump.
        StopCoroutine(bar.fill);
        bar.fill = StartCoroutine(FillAmount(Engine::Ref<Engine::Image>(image), target));
    }
    if (label) label->SetText(std::to_string(health));
}

Engine::Routine FightJolvekPanel::FillAmount(Engine::Ref<Engine::Image> image, float target) {
    float from = image ? image->FillAmount() : 0.0f;
    float time = 0.0f;
    while (time < DURATION_FILL_AMOUNT) {
        if (!image) co_return;
        // Linear in time: going from 1 to 0.5, the bar stands at 0.75 after 0.35 s.
        image->SetFillAmount(from + (target - from) * (time / DURATION_FILL_AMOUNT));
        time += Engine::Time::DeltaTime();
        co_await Engine::WaitForEndOfFrame();
    }
    // The loop ends without drawing the last step, so the exact target is set here.
    if (image) image->SetFillAmount(target);
}

void FightJolvekPanel::UpdatePlayerDamageFight(int damage) {
    if (_playerDamage) _playerDamage->SetText(std::to_string(damage));
}

void FightJolvekPanel::UpdateEnemyDamageFight(int damage) {
    if (_enemyDamage) _enemyDamage->SetText(std::to_string(damage));
}
