/*
 * Polls the preference store on a frame countdown and writes what it finds to a label, while a
 * click goes through Saves.
 */
#include "devtools/InterstitialCountInfo.h"

#include "core/saves/Saves.h"
#include "engine/device/StringFormat.h"
#include "engine/storage/PlayerPrefs.h"

void InterstitialCountInfo::Update() {
    if (skipsLeft > 0) {
        --skipsLeft;
        return;
    }
    // The first Update shows the text at once; the next 20 only count down, so the 22nd shows it
    // again.
    skipsLeft = SkipUpdates;
    if (!_infoText) return;
    std::string day = Engine::PlayerPrefs::GetString(DateKey);
    _infoText->SetText(Engine::StringFormat::Format("Inters: <b>{0}</b> Date: {1}",
                                                    Engine::PlayerPrefs::GetInt(AmountKey),
                                                    day.empty() ? std::string("--.--.----.--.--") : day));
}

void InterstitialCountInfo::OnClick() {
    Modules::Saves::Saves::AddWatchedInterstitial();
}
