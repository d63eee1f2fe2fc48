/*
 * Picks one house banner and remembers its index in _bannedId, which links the two halves: the
 * coroutine started by StartAdditional writes it, and ClickHandler reads it to find the address to
 * open.
 */
#include "services/OfflineBannerController.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/device/Browser.h"
#include "engine/scene/Wait.h"
#include "services/SafeAreaOffset.h"

void OfflineBannerController::StartAdditional() {
    StartCoroutine(Show());
}

Engine::Routine OfflineBannerController::Show() {
    // Every banner is switched off before the early exit below, so that exit leaves none showing.
    for (auto& info : _banners)
        if (info.banner) info.banner->SetActive(false);
    if (_banners.empty() || Engine::Screen::Height() <= 0) co_return;
    _bannedId = Engine::Random::Shared().Range(0, int(_banners.size()));
    if (auto& picked = _banners[size_t(_bannedId)].banner) picked->SetActive(true);
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    if (_rt) {
        Engine::Vector2 top = _rt->OffsetMax();
        top.y += SafeAreaOffset::BottomUnsafeHeight();
        _rt->SetOffsetMax(top);
    }
}

void OfflineBannerController::ClickHandler() {
    // Covers a click before the pick, when the index is still -1, and a list that has become
    // shorter since.
    if (_bannedId < 0 || _bannedId >= int(_banners.size())) return;
    const std::string& url = _banners[size_t(_bannedId)].urlAndroid;
    if (!Engine::Browser::IsAllowedUrl(url)) {
        Engine::Log::Warning("OfflineBannerController: not a store address, not opened: " +
                             _banners[size_t(_bannedId)].Name);
        return;
    }
    Engine::Application::OpenURL(url);
}
