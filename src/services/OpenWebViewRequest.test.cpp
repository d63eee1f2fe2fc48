/*
 * Exercises the page request, the consent button and the popup texts through the kit's service
 * locator. The fixture starts an ad manager and binds a small privacy service, and each page test
 * then binds the presenter whose path it wants to follow. Clicks go through the real button,
 * frames are stepped by hand, and the results are read from the manager's lock reasons, the count
 * of closed events and the engine's web view or browser.
 */
#include "services/OpenWebViewRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/device/Browser.h"
#include "engine/device/Localization.h"
#include "engine/device/WebView.h"
#include "engine/scene/GameObject.h"
#include "kit/ads/AdsTestFixture.h"
#include "kit/consent/ConsentManagerStub.h"
#include "kit/consent/IPrivacyPolicyService.h"
#include "kit/consent/PrivacyPolicyTexts.h"
#include "kit/web/InAppWebPresenter.h"
#include "kit/web/NativeWebPresenter.h"
#include "services/OpenCmpButton.h"
#include "services/OpenPrivacyPolicyButton.h"
#include "services/PrivacyPolicyLocalizer.h"

using namespace OrvantSDK;

namespace {
// Opens its addresses through the bound presenter, as the kit's privacy service does.
class PagesService : public IPrivacyPolicyService {
public:
    std::string privacy = "https://example.com/privacy";
    std::string PrivacyPolicyLink() const override { return privacy; }
    std::string TermsOfUseLink() const override { return "https://example.com/terms"; }
    bool IsGdprAccepted() const override { return true; }
    bool IsTcfGdprAccepted() const override { return true; }
    bool IsTcfGdprNeeded() const override { return false; }
    Engine::Routine InitializeGDPR() override { co_return; }
    void AcceptPrivacyPolicy() override {}
    void AcceptTcfPrivacyPolicy() override {}
    void OpenPrivacyPolicyLink() override { Show(privacy); }
    void OpenTermsOfUseLink() override { Show(TermsOfUseLink()); }

private:
    // With no presenter bound the address is dropped silently.
    static void Show(const std::string& url) {
        if (auto presenter = Orvant::ServiceLocator().Resolve<IWebPresenter>()) presenter->Show(url);
    }
};

class OpenWebViewRequestTest : public Testing::AdsTest {
public:
    void SetUp() override {
        AdsTest::SetUp();
        // The request skips its lock unless the manager is initialised, so without this no test
        // could observe one.
        StartManager();
        // The fixture keeps its own pointer to the service, which lets a test change the address
        // between clicks.
        Orvant::ServiceLocator().Bind<IPrivacyPolicyService>().FromInstance(pages);
        button = &Engine::GameObject::Create("PrivacyPolicy")->AddComponent<Jolvo::OpenPrivacyPolicyButton>();
    }
    // The presenter type decides the path: InAppWebPresenter leads to the locking coroutine, while
    // any type that does not derive from it has the action called directly.
    template <class T>
    T& BindPresenter() {
        auto& presenter = Engine::GameObject::Create("Presenter")->AddComponent<T>();
        Orvant::ServiceLocator().Bind<IWebPresenter>().FromInstance(presenter);
        // Counts closings apart from the request's own subscription, so a page that closes twice
        // would show.
        closedSubscription = presenter.OnWebPresenterClosed().Subscribe([this] { ++closed; });
        return presenter;
    }
    bool Locked() const { return !manager->LockReasons(AdType::Banner).empty(); }

    std::shared_ptr<PagesService> pages = std::make_shared<PagesService>();
    Jolvo::OpenPrivacyPolicyButton* button = nullptr;
    Engine::Subscription closedSubscription;
    int closed = 0;
};

TEST_F(OpenWebViewRequestTest, TheBannerIsLockedFromTheClickUntilTheFrameAfterThePageCloses) {
    auto& presenter = BindPresenter<InAppWebPresenter>();
    StepFrame();
    button->ClickHandler();
    // Holds before any frame has passed, because the coroutine runs inside ClickHandler up to its
    // first wait.
    EXPECT_TRUE(Locked());
    EXPECT_EQ(manager->LockReasons(AdType::Banner), std::vector<std::string>{"WebViewLock"});
    StepFrames(3);
    ASSERT_NE(presenter.Presenter(), nullptr);
    EXPECT_TRUE(presenter.Presenter()->IsLoaded());
    EXPECT_EQ(presenter.Presenter()->Url(), "https://example.com/privacy");
    EXPECT_EQ(presenter.Presenter()->DoneButtonText(), "CLOSE");
    EXPECT_TRUE(Locked());

    // Closing raises the event at once, but that only sets the request's flag. The coroutine is
    // still waiting for the next frame, so the lock outlives the page until StepFrame lets the
    // loop test the flag.
    presenter.Presenter()->TapDone();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(presenter.Presenter(), nullptr);
    EXPECT_TRUE(Locked());
    StepFrame();
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(Engine::WebView::OpenViews().empty());
}

TEST_F(OpenWebViewRequestTest, APageClosedBeforeItLoadsClosesOnceAndReleasesTheLock) {
    auto& presenter = BindPresenter<InAppWebPresenter>();
    // Keeps pages in the loading state, so the first one can be closed before it has loaded.
    Engine::WebView::SetHoldLoads(true);
    StepFrame();
    button->ClickHandler();
    StepFrames(2);
    auto* view = presenter.Presenter();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsLoaded());
    view->TapDone();
    StepFrame();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Locked());

    // A second page may open now; a Show while it is up does nothing.
    button->ClickHandler();
    StepFrame();
    ASSERT_NE(presenter.Presenter(), nullptr);
    // Loads are still held, so this page has to be completed by hand.
    presenter.Presenter()->FinishLoading(true);
    presenter.Show("https://example.com/other");
    EXPECT_EQ(presenter.Presenter()->Url(), "https://example.com/privacy");
    EXPECT_EQ(closed, 1);
    presenter.Presenter()->TapDone();
    StepFrame();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(Locked());
}

TEST_F(OpenWebViewRequestTest, ARequestDroppedWithItsButtonReleasesTheLock) {
    BindPresenter<InAppWebPresenter>();
    StepFrame();
    button->ClickHandler();
    StepFrames(2);
    EXPECT_TRUE(Locked());
    // The page is never closed here, so the closed flag cannot be what ends the wait: the lock
    // goes because the coroutine is dropped along with its owner.
    Engine::Object::Destroy(&button->GetGameObject());
    StepFrame();
    EXPECT_FALSE(Locked());
}

TEST_F(OpenWebViewRequestTest, TheBrowserPresenterOpensAllowedAddressesUnlockedAndClosesAtOnce) {
    BindPresenter<NativeWebPresenter>();
    struct Case {
        std::string url;
        bool opened;
    };
    for (const Case& c : {Case{"https://example.com/privacy", true}, Case{"HTTP://example.com", true},
                          Case{"market://details?id=com.duvevaraz.jolvo", true}, Case{"", false},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"https://", false}, Case{"https://a.com/;$(id)&x=`id`", true},
                          Case{"https://a.com/x y", false}, Case{"intent://x", false}}) {
        Engine::Browser::Reset();
        int before = closed;
        pages->privacy = c.url;
        button->ClickHandler();
        EXPECT_FALSE(Locked()) << c.url;
        // The total runs on through the table, so each case compares with its own start. A refused
        // address must raise the closed event too, or a listener waiting for it would never hear
        // the end.
        EXPECT_EQ(closed, before + 1) << c.url;
        EXPECT_EQ(Engine::Browser::Opened().size(), c.opened ? 1u : 0u) << c.url;
    }
    bool warned = false;
    // The log spans the whole loop; the message belongs to the case with the empty address.
    for (auto& line : log.Lines()) warned = warned || line.text == "Orvant:W: Web page address is empty.";
    EXPECT_TRUE(warned);
}

}  // namespace

namespace {
// Lets a test switch form availability between rounds and counts the requests for the update form.
class NoForms : public OrvantSDK::Testing::ConsentManagerStub {
public:
    bool available = false;
    int shown = 0;
    bool IsUserConsentMutable() const override { return true; }
    bool IsConsentFormAvailable() const override { return available; }
    void TryShowUpdateConsentForm() override { ++shown; }
};

TEST_F(OpenWebViewRequestTest, TheConsentButtonHidesItselfWithoutAFormAndAsksForTheUpdateFormWithOne) {
    auto consent = std::make_shared<NoForms>();
    Orvant::ServiceLocator().Bind<IConsentManager>().FromInstance(consent);
    // Each round makes a new button, because availability is read on enabling. Only the visible
    // one is clicked, which gives the single request expected at the end.
    for (bool available : {false, true}) {
        consent->available = available;
        auto* go = Engine::GameObject::Create("PrivacySettings");
        auto& button = go->AddComponent<Jolvo::OpenCmpButton>();
        StepFrame();
        EXPECT_EQ(go->ActiveSelf(), available);
        if (available) button.ClickHandler();
    }
    EXPECT_EQ(consent->shown, 1);
}

TEST_F(OpenWebViewRequestTest, ThePopupTextsAreHandedToTheKitInTheCurrentLanguageOnce) {
    Engine::Localization::SetCurrentLanguage("Russian");
    // Two localizers hand over different headers, and the checks expect the first one: a later set
    // does not replace the texts already given.
    for (const char* header : {"Privacy Policy", "Settings"}) {
        auto* go = Engine::GameObject::Create("Texts");
        // Kept inactive while the fields are filled, since Awake reads them and runs on
        // activation.
        go->SetActive(false);
        auto& localizer = go->AddComponent<Jolvo::PrivacyPolicyLocalizer>();
        localizer._header = Engine::LocalizedString(header);
        localizer._accept = Engine::LocalizedString("Accept");
        localizer._descriptionDefaultToTcf = Engine::LocalizedString("Terms of Use");
        go->SetActive(true);
    }
    auto texts = Orvant::ServiceLocator().Resolve<PrivacyPolicyTexts>();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->Header, Engine::Localization::Translate("Privacy Policy"));
    // Guards the check above: if the translation fell back to its key, both sides would be equal
    // without anything having been translated.
    EXPECT_NE(texts->Header, "Privacy Policy");
    EXPECT_EQ(texts->AcceptButton, Engine::Localization::Translate("Accept"));
    EXPECT_EQ(texts->DefaultToTcfDescription, Engine::Localization::Translate("Terms of Use"));
}

}  // namespace
