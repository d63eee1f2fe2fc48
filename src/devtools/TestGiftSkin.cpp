/*
 * A click shows the panel, advances currentSkinIndex and hands the id to a coroutine, which asks
 * the preview for the skin one frame later. The saved progress reaches the panel from the
 * preview's callback.
 */
#include "devtools/TestGiftSkin.h"

#include "core/saves/Saves.h"

using Modules::Saves::Saves;

void TestGiftSkin::OnNextSkinClick() {
    if (GiftPanelController* panel = _giftController.Get()) panel->GetGameObject().SetActive(true);
    if (_skinIds.empty()) return;
    currentSkinIndex = (currentSkinIndex + 1) % int(_skinIds.size());
    // Cancels a load still waiting for its frame, so quick clicks request only the newest skin.
    _load.Stop();
    _load = StartCoroutine(LoadNextFrame(_skinIds[size_t(currentSkinIndex)]));
}

Engine::Routine TestGiftSkin::LoadNextFrame(std::string skinId) {
    co_await Engine::NextFrame();
    CharacterSkinController* preview = _skinGiftProgress.Get();
    if (!preview) co_return;
    preview->SetSkin(std::move(skinId), false, false, PREVIEW_SCALE, [panel = _giftController] {
        // The progress is read when the callback runs, so a change made during the load is shown.
        if (GiftPanelController* gift = panel.Get()) gift->SetFill(Saves::GiftProgress().Value());
    });
}

void TestGiftSkin::OnSetFillClick(float fill) {
    Saves::GiftProgress().SetValue(fill);
    if (GiftPanelController* panel = _giftController.Get()) panel->SetFill(fill);
}
