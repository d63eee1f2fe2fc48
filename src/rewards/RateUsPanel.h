#pragma once
// The rate-us panel: a row of stars. A tapped star lights it and those before
// it and shows the confirm controls. A low rating closes the panel after
// DELAY_CLOSE seconds, during which every other action is ignored. A high
// rating launches the store's in-app review when the remote switch
// Saves.ValueRateUsType is "nativeRateUs_on" (the panel shrinks to nothing
// while the review sheet shows; success goes back one panel, a failure or a
// missing ticket opens the store page), and otherwise opens the store page.
// The review ticket is requested on the panel's first frame and serves one
// launch; a high rating while a launch is in flight is ignored. The actions
// are bound to the panel's buttons in the scene.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/ReviewManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Timers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class RateUsPanel : public Engine::Behaviour {
public:
    static constexpr float DELAY_CLOSE = 0.7f;
    static constexpr const char* NATIVE_ON = "nativeRateUs_on";

    std::string _googlePlayUrl;
    std::vector<Engine::Ref<Engine::Image>> _imagesStar;
    Engine::SpritePtr _whiteSprite;
    Engine::Ref<Engine::CanvasGroup> _alphaBtn;

    void OnClickStart(int count);
    void OnClickLittleStars();
    void OnClickManyStars();
    void OnClickManyStarsAndroid();
    void OnClickBack();
    // Receives the panel's diagnostic texts; prints nothing.
    virtual void DebugLog(const std::string& text) { (void)text; }

    bool IsClosePending() const { return _delayClose.IsActive(); }
    bool HasReviewTicket() const { return _playReviewInfo.has_value(); }

    void Start() override;

private:
    void PrepareReview();
    void LaunchNativeReview();
    void OpenStorePage();
    static void Back();

    Engine::TimerHandle _delayClose;
    std::unique_ptr<Engine::ReviewManager> _reviewManager;
    std::optional<Engine::PlayReviewInfo> _playReviewInfo;
};
