/*
 * Drives whole start-ups frame by frame against a simulated consent platform and checks the popup,
 * the number of forms shown, the stored flags and the log. A test sets the platform and the stored
 * values before Start, since the flow reads them from there on, then steps frames and taps or
 * answers in the player's place. The table tests restart and clear stored data for each row, so
 * that one row's acceptance cannot settle the next.
 */
#include "kit/consent/PrivacyPolicyService.h"

#include "engine/core/Screen.h"
#include "engine/device/Browser.h"
#include "kit/consent/ConsentTestScene.h"
#include "kit/consent/OrvantPrivacyPolicy.h"
#include "kit/consent/PrivacyPolicyConstants.h"

using namespace OrvantSDK;

namespace {

class PrivacyPolicyTest : public Testing::ConsentTestScene {
protected:
    // Null when no popup is up or it lacks the controller, so the tests assert on it before using
    // it.
    PrivacyPolicyController* Controller() {
        auto* popup = Popup();
        return popup ? popup->GetComponent<PrivacyPolicyController>() : nullptr;
    }
};

TEST_F(PrivacyPolicyTest, AFirstStartShowsThePopupThenTheFormAndALaterStartNeither) {
    Start();
    StepFrames(3);
    ASSERT_NE(Controller(), nullptr);
    // Neither flag is stored yet and consent is required, so the popup opens with the TCF wording.
    EXPECT_EQ(Controller()->Description(), PrivacyPolicyTexts::Defaults().TcfDescription);
    EXPECT_EQ(Shows(), 0) << "the form waits for the popup";
    EXPECT_FALSE(initialized);

    TapContinue();
    // These frames let ShowGdpr see the new flags, remove the popup and hand over to the form.
    StepFrames(2);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(PrivacyPolicyConstants::GdprKey), 1);
    // A single tap under the TCF wording stores both acceptances; with GdprKey alone the popup
    // would stay.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(PrivacyPolicyConstants::TcfGdprKey), 1);
    EXPECT_TRUE(Platform::IsFormShowing());
    StepFrames(5);
    EXPECT_FALSE(initialized) << "the form waits for the player";

    Platform::Answer(Answer::Accept);
    StepFrames(3);
    EXPECT_TRUE(initialized);
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(KitLines("Request GDPR").size(), 1u);

    // The restart keeps PlayerPrefs, so both flags are still 1 and ShowGdpr returns before it logs
    // its request. The form count and the log begin anew, which is why the checks below expect 0
    // and no line.
    Restart();
    Start();
    StepFrames(5);
    EXPECT_TRUE(initialized);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Shows(), 0);
    EXPECT_TRUE(KitLines("Request GDPR").empty());
}

// The description follows what the player still has to accept; nothing shows once all is settled.
TEST_F(PrivacyPolicyTest, ThePopupsDescriptionFollowsWhatIsStillToAccept) {
    struct Case {
        const char* name;
        bool required, acceptedBefore;
        std::string description;  // "" : no popup
        int forms;
    };
    const auto texts = PrivacyPolicyTexts::Defaults();
    // The second row stores GdprKey 1 but leaves TcfGdprKey at 0, so the popup returns with the
    // default-to-TCF text. The fourth has the same flags without required consent, so it is
    // settled at once and no popup is made.
    const Case cases[] = {
        {"first start in the consent region", true, false, texts.TcfDescription, 1},
        {"accepted under an earlier version", true, true, texts.DefaultToTcfDescription, 1},
        {"first start outside the region", false, false, texts.DefaultDescription, 0},
        {"accepted, outside the region", false, true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlatformPreferences::Store().DeleteAll();
        // Must follow DeleteAll, which would erase the earlier acceptance the row depends on.
        if (c.acceptedBefore) Engine::PlayerPrefs::SetInt(PrivacyPolicyConstants::GdprKey, 1);
        // The preset answer closes the form without a player, and a refusal shows that start-up
        // finishes whatever was chosen.
        Platform::Configure({.required = c.required, .answer = Answer::Refuse});
        Start();
        StepFrames(3);
        if (c.description.empty()) {
            EXPECT_EQ(Popup(), nullptr);
        } else {
            ASSERT_NE(Controller(), nullptr);
            EXPECT_EQ(Controller()->Description(), c.description);
            TapContinue();
        }
        StepFrames(5);
        EXPECT_TRUE(initialized);
        EXPECT_EQ(Shows(), c.forms);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(PrivacyPolicyConstants::GdprKey), 1);
        // Outside the region only the default wording was accepted, so the TCF flag must stay 0;
        // writing 1 there would suppress the TCF wording if consent became required later.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(PrivacyPolicyConstants::TcfGdprKey), c.required ? 1 : 0);
    }
}

// No step of a failing consent platform, and no popup template, holds the start-up.
TEST_F(PrivacyPolicyTest, AFailingPlatformOrAMissingTemplateStillLeadsIntoTheGame) {
    struct Case {
        const char* name;
        Engine::Vendor::ConsentPlatformProfile profile;
        bool offline, noTemplate;
        const char* logged;
    };
    // The last row turns required consent off because a missing template skips only the popup: the
    // form step still runs, and a required form would break the expected count of 0.
    const Case cases[] = {
        {"the form does not load", {.formLoadFails = true}, false, false, "Form failed to load: Code: 1 "},
        {"the update fails",
         {.updateFails = true},
         false,
         false,
         "OnInitializeConsentInfo: Failed withErrorCode: 1"},
        {"offline", {}, true, false, "OnInitializeConsentInfo: Failed withErrorCode: 2"},
        {"no popup template", {.required = false}, false, true, "Privacy popup template '' is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlatformPreferences::Store().DeleteAll();
        // Set in both directions for each row, so the offline row does not leave the following one
        // offline.
        Engine::Application::SetInternetReachability(
            c.offline ? Engine::NetworkReachability::NotReachable
                      : Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        if (c.noTemplate) {
            SettingsReader reader("test settings");
            settings->PrivacyPolicySettings().Read({{"_privacyPolicyTemplate", ""}}, reader);
        }
        Platform::Configure(c.profile);
        Start();
        StepFrames(3);
        // A popup is optional here: the row without a template has none to tap.
        if (Popup()) TapContinue();
        StepFrames(5);
        EXPECT_TRUE(initialized);
        EXPECT_EQ(Shows(), 0);
        // Proves that the row's intended failure really happened; the other checks could pass
        // without it.
        EXPECT_FALSE(KitLines(c.logged).empty());
    }
}

TEST_F(PrivacyPolicyTest, ThePopupTakesTheLandscapeWindowFromItsWidthOnAndSizesItsDialog) {
    struct Case {
        int width;
        bool landscape;
        // Worked out per row: 480 * 0.9 = 432; 481 * 0.7 = 336.7, cut to 336; 1000 * 0.7 = 700,
        // held to 640.
        float dialogWidth;  // canvas units
    };
    // At 160 dpi one canvas unit is one pixel; the portrait window has no width limit, the landscape
    // one takes 70 % up to 640.
    for (const Case& c : {Case{480, false, 432.0f}, Case{481, true, 336.0f}, Case{1000, true, 640.0f}}) {
        SCOPED_TRACE(c.width);
        Restart();
        Engine::PlayerPrefs::DeleteAll();
        // The height stays at 800, so a 481-wide screen is still taller than it is wide and yet
        // gets the landscape window: the width decides, not the orientation. 480 and 481 pin the
        // two sides of the switch.
        Engine::Screen::SetResolution(c.width, 800);
        Engine::Screen::SetDpi(160.0f);
        Start();
        StepFrames(3);
        ASSERT_NE(Controller(), nullptr);
        auto* window = Controller()->CurrentActiveWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetGameObject().Name(), c.landscape ? "LandscapeWindow" : "PortraitWindow");
        EXPECT_EQ(window->_popupRect->SizeDelta().x, c.dialogWidth);
        // The links open the settings' pages through the presenter.
        window->OnPrivacyLinkClicked().Invoke();
        EXPECT_EQ(Engine::Browser::Opened().back(), "https://example.com/privacy");
    }
}

TEST_F(PrivacyPolicyTest, TheSettingsScreensCallsReachThePagesTheFormAndTheReset) {
    Platform::Configure({.answer = Answer::Accept});
    Start();
    StepFrames(3);
    TapContinue();
    StepFrames(5);
    ASSERT_TRUE(initialized);
    // The initial form has already been shown and answered, so this checks that another is ready
    // for the settings screen.
    EXPECT_TRUE(OrvantPrivacyPolicy::IsConsentFormAvailable());
    OrvantPrivacyPolicy::ShowTermsOfUse();
    EXPECT_EQ(Engine::Browser::Opened().back(), "https://example.com/terms");

    OrvantPrivacyPolicy::ShowUpdateConsentForm();
    StepFrames(5);
    // Counts the start-up form and the one just requested.
    EXPECT_EQ(Shows(), 2);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Orvant.Cmp.FormNum"), 3);

    // The reset forgets the platform's consent, never the popup's acceptance: the next start asks for
    // the form only.
    OrvantPrivacyPolicy::ResetConsentFormStatus();
    EXPECT_EQ(Platform::Status(), Status::Unknown);
    EXPECT_EQ(PlatformText(Platform::TC_STRING_KEY), "");
    Restart();
    // Replaces the preset answer, so the form stays up long enough to be checked and waits for the
    // explicit Answer below.
    Platform::Configure({});
    Start();
    StepFrames(3);
    // Both acceptance flags outlived the reset and the restart, so the popup is skipped although
    // the platform's consent is unknown again.
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(Platform::IsFormShowing());
    Platform::Answer(Answer::Accept);
    StepFrames(3);
    EXPECT_TRUE(initialized);
}

}  // namespace
