/*
 * Receives the earned amount through SetData, shows and offers it in Start, and pays it by one of
 * two routes. ClosePanel pays at once; UpdateCount runs DoCount, which pays when its animation
 * ends. Both end in Pay, where _isPaid lets only the first through. SetData has to come before
 * Start, which reads _dollars.
 */
#include "gym/AssistancePanel.h"

#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/StringFormat.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"
#include "gym/GameHandleMeta.h"
#include "rewards/AddRewardedDolllarsButton.h"

using Modules::Saves::Saves;

void AssistancePanel::Start() {
    _isClose = false;
    const float multiplied = _moneyIncreaseAddAds * float(_dollars);
    if (AddRewardedDolllarsButton* button = _addRewardedDolllars.Get()) {
        // Holds a Ref and tests it, so a payout that arrives after the panel is destroyed does
        // nothing.
        button->OnPayout = [self = Engine::Ref<AssistancePanel>(this)](int target) {
            if (self) self->UpdateCount(target);
        };
        button->SetRewardedHammersForButton(int(multiplied));
    }
    // The multiplied amount picks the format but the plain amount is shown: at a multiplier of 3,
    // 12500 gives 37500 and stays "12500", while 50000 gives 150000 and becomes "50k".
    if (Engine::Text* label = _textAsistanceGet.Get())
        label->SetText(multiplied < PLAIN_BELOW ? std::to_string(_dollars) : FormatMoney(double(_dollars)));
    if (_dollars == 0) Hide();
}

void AssistancePanel::SetData(const Modules::UI::IDataProvider& data) {
    _dollars = data.GetData<int>();
    Engine::Log::Debug("AssistancePanel: the assistant earned " + std::to_string(_dollars) + " dollars");
}

std::string AssistancePanel::FormatMoney(double d) const {
    size_t i = 0;
    // 1234567 is divided twice to 1.234567 and gets "m"; at the last suffix the division stops, so
    // larger amounts keep more digits.
    while (i + 1 < names.size() && d >= 1000.0) {
        d /= 1000.0;
        ++i;
    }
    // Handled apart because "#.##" has no required digit to print for zero.
    if (d == 0.0) return "0";
    return Engine::StringFormat::ToString(d, "#.##") + (i < names.size() ? names[i] : std::string());
}

void AssistancePanel::Pay(int amount) {
    if (_isPaid) return;
    _isPaid = true;
    Saves::DollarCurrency().Add(amount);
    Saves::DollarCurrencyFull().Add(amount);
    GameHandleMeta::TraceGym("assistantPayout", {{"dollars", amount}});
}

void AssistancePanel::ClosePanel() {
    _isClose = true;
    // Ends a running count before its callback can pay, play the effect and hide the panel a
    // second time.
    StopAllCoroutines();
    Hide();
    Pay(_dollars);
    PlayPartical();
}

void AssistancePanel::UpdateCount(int targetCount) {
    if (_isPaid) return;
    StartCoroutine(DoCount(targetCount, TIME_END_COUNT, [this, targetCount] {
        Pay(targetCount);
        PlayPartical();
        Hide();
    }));
}

Engine::Routine AssistancePanel::DoCount(int target, float durationEnd, std::function<void()> onEnd) {
    const int start = _dollars;
    // Set at the start of the count, so that closing during it or during the wait after it pays
    // the target.
    _dollars = target;
    float t = 0.0f;
    while (t < TIME_DURATION_COUNT) {
        if (_isClose) co_return;
        const float f = Engine::Mathf::Clamp01(t / TIME_DURATION_COUNT);
        if (Engine::Text* label = _textAsistanceGet.Get())
            label->SetText(std::to_string(int(float(start) + float(target - start) * f)));
        t += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    // The loop ends without drawing f = 1, so the exact target is written here.
    if (Engine::Text* label = _textAsistanceGet.Get()) label->SetText(std::to_string(target));
    co_await Engine::WaitForSeconds(durationEnd);
    if (onEnd) onEnd();
}

void AssistancePanel::PlayPartical() {
    Engine::ParticleSystem* fx = _particalSystemFX.Get();
    if (!fx) return;
    fx->GetGameObject().SetActive(true);
    fx->Stop();
    fx->Play();
}
