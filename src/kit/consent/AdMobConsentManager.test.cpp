/*
 * Runs the consent manager through the kit's start-up against a configurable consent platform and
 * checks what is stored, counted and reported. The analytics manager here offers only a user
 * service, and a recording receiver in it keeps the choices and tries it is sent. Each test
 * configures the platform before starting the kit, then steps frames so that the routines and
 * callbacks can run. Between them the tests cover the initial form, a repeated update request and
 * a player from whom no consent is required.
 */
#include "kit/consent/AdMobConsentManager.h"

#include "kit/analytics/AnalyticsUserService.h"
#include "kit/consent/ConsentTestScene.h"
#include "kit/consent/PrivacyPolicyConstants.h"
#include "kit/core/AbstractModuleInstaller.h"

using namespace OrvantSDK;

namespace {

// The consent choices as the analytics user service hands them to a back-end.
struct Reported {
    std::string tcfString, additionalConsents;
    int num;
};
class RecordingUser : public IAnalyticsUser {
public:
    std::vector<Reported> closed;
    std::vector<int> tries;
    void SendUserInfo(const IUserAnalyticsInfo&, const PropertyMap&) override {}
    void SendAppBackground() override {}
    void SendAppForeground() override {}
    void SendOrvantSdkInited(const IOrvantInitInfo&) override {}
    // The needed values are copied out, since the info is only passed by reference for the length
    // of the call.
    void SendCmpClosed(const ICmpInfo& info) override {
        closed.push_back({info.TcfString(), info.AdditionalConsents(), info.Num()});
    }
    void SendTryShowUpdateCmp(int formNumber) override { tries.push_back(formNumber); }
};

// Only the user service is real; the other services are null, as the consent manager asks for no
// other.
class UsersOnlyManager : public IAnalyticsManager {
public:
    // The type is written with its namespace because the member function AnalyticsUserService
    // below hides the class name inside this class.
    std::shared_ptr<OrvantSDK::AnalyticsUserService> users =
        std::make_shared<OrvantSDK::AnalyticsUserService>();
    bool IsInitialized() const override { return true; }
    std::shared_ptr<IAnalyticsAdsService> AnalyticsAdsService() override { return nullptr; }
    std::shared_ptr<IAnalyticsGameService> AnalyticsGameService() override { return nullptr; }
    std::shared_ptr<IAnalyticsUserService> AnalyticsUserService() override { return users; }
    void Initialize() override {}
    std::shared_ptr<IAnalytics> GetService(std::type_index) override { return nullptr; }
};

// An analytics module that starts after the privacy module, in one frame.
class AnalyticsAfterPrivacy : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Analytics; }
    Engine::Routine Initialize() override {
        // The one-frame wait leaves the module uninitialized for a while, which gives a form
        // closed before then the route through the held record.
        co_await Engine::NextFrame();
        SetIsInitialized(true);
    }

protected:
    bool IsModuleNeedToBeInstalled() override { return true; }
    void InstallModule() override {}
};

class ConsentManagerTest : public Testing::ConsentTestScene {
protected:
    // Installer, binding and receiver must all be in place before Start, so that the kit finds
    // them as it comes up.
    void StartWithAnalytics() {
        Orvant::ServiceLocator().AddInstaller(std::make_shared<AnalyticsAfterPrivacy>());
        Orvant::ServiceLocator().Bind<IAnalyticsManager>().FromInstance(manager);
        manager->users->AddAnalyticsUser(user);
        Start();
    }
    std::shared_ptr<AdMobConsentManager> Manager() {
        // Gives null if the interface is bound to another class, so the tests rely on the consent
        // form being switched on in the settings.
        return std::dynamic_pointer_cast<AdMobConsentManager>(
            Orvant::ServiceLocator().Resolve<IConsentManager>());
    }
    std::shared_ptr<UsersOnlyManager> manager = std::make_shared<UsersOnlyManager>();
    std::shared_ptr<RecordingUser> user = std::make_shared<RecordingUser>();
};

// Each answer of the initial form: the platform's status and TCF strings, the kit's keys, the form
// count, and the choice reported once the analytics module has started.
TEST_F(ConsentManagerTest, EachAnswerOfTheInitialFormIsStoredCountedAndReportedOnce) {
    struct Case {
        Testing::ConsentTestScene::Answer answer;
        Status status;
        std::string tcfString, additionalConsents;
    };
    const Case cases[] = {
        {Answer::Accept, Status::Obtained, Platform::ACCEPT_TC_STRING, Platform::ACCEPT_ADDITIONAL_CONSENT},
        {Answer::Refuse, Status::Obtained, Platform::REFUSE_TC_STRING, Platform::REFUSE_ADDITIONAL_CONSENT},
        {Answer::Close, Status::Required, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::Vendor::ConsentAnswerName(c.answer));
        Restart();
        // Both stores are emptied so that each case begins at form number 1 with no strings left
        // by the answer before it.
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlatformPreferences::Store().DeleteAll();
        // The receiver is a fixture member and lives through all the cases, so its list has to be
        // emptied by hand.
        user->closed.clear();
        Platform::Configure({.answer = c.answer});
        StartWithAnalytics();
        StepFrames(3);
        TapContinue();
        StepFrames(6);
        ASSERT_TRUE(initialized);
        EXPECT_EQ(Platform::Status(), c.status);
        EXPECT_EQ(Manager()->IsUserConsentRequired(), c.status == Status::Required);
        // Holds for all three answers, because Obtained and Required both allow a change.
        EXPECT_TRUE(Manager()->IsUserConsentMutable());
        EXPECT_EQ(PlatformText(Platform::TC_STRING_KEY), c.tcfString);
        EXPECT_EQ(PlatformText(Platform::ADDITIONAL_CONSENT_KEY), c.additionalConsents);
        EXPECT_EQ(Engine::PlatformPreferences::Store().GetInt(Platform::GDPR_APPLIES_KEY), 1);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(PrivacyPolicyConstants::TcfGdprKey), 1);
        // Written and flushed: the file holds the count.
        Engine::PlayerPrefs::Close();
        // The form itself was number 1; closing it saved 2 as the number of the next one.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(AdMobConsentManager::FormNumberKey), 2);
        ASSERT_EQ(user->closed.size(), 1u);
        EXPECT_EQ(user->closed[0].tcfString, c.tcfString);
        EXPECT_EQ(user->closed[0].additionalConsents, c.additionalConsents);
        EXPECT_EQ(user->closed[0].num, 1);
        EXPECT_EQ(KitLines("OnCloseInitialConsentForm: ConsentStatus: " +
                           std::string(Engine::Vendor::ConsentStatusName(c.status)))
                      .size(),
                  1u);
        // Further frames would show up a held record that was sent again after the analytics
        // module had started.
        StepFrames(3);
        EXPECT_EQ(user->closed.size(), 1u) << "reported once";
    }
}

TEST_F(ConsentManagerTest, OneUpdateFormAtATimeAndItCountsLikeTheFirst) {
    Platform::Configure({.answer = Answer::Accept});
    StartWithAnalytics();
    StepFrames(3);
    TapContinue();
    StepFrames(6);
    ASSERT_TRUE(initialized);
    int updates = 0, closed = 0;
    auto a = Manager()->OnConsentStatusUpdate().Subscribe([&] { ++updates; });
    auto b = AdMobConsentManager::CmpUpdateFormClosed().Subscribe([&] { ++closed; });

    // With no answer the form stays open, which keeps the first request running while the second
    // is made.
    Platform::Answer(Answer::None);  // the player takes their time
    Manager()->TryShowUpdateConsentForm();
    Manager()->TryShowUpdateConsentForm();
    StepFrames(4);
    // Two requests add one form: the second finds the showing flag set and ends. Only one try is
    // reported, with number 2, as the initial form used 1.
    EXPECT_EQ(Shows(), 2) << "the initial form and one update form";
    EXPECT_EQ(user->tries, std::vector<int>{2});
    Platform::Answer(Answer::Refuse);
    StepFrames(3);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PlatformText(Platform::TC_STRING_KEY), Platform::REFUSE_TC_STRING);
    ASSERT_EQ(user->closed.size(), 2u);
    // The update form is reported under the number announced by its try, and closing it moves the
    // saved number from 2 to 3.
    EXPECT_EQ(user->closed[1].num, 2);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AdMobConsentManager::FormNumberKey), 3);

    // Once ended, a request works again.
    Manager()->TryShowUpdateConsentForm();
    StepFrames(4);
    // The third showing proves that closing the form released the flag.
    EXPECT_EQ(Shows(), 3);
}

TEST_F(ConsentManagerTest, OutsideTheConsentRegionNoFormShowsAndAnUpdateRequestEndsEarly) {
    Platform::Configure({.required = false, .answer = Answer::Accept});
    // With this key saved beforehand no popup appears, so the test reaches the initialized state
    // without tapping.
    Engine::PlayerPrefs::SetInt(PrivacyPolicyConstants::GdprKey, 1);
    Start();
    StepFrames(4);
    ASSERT_TRUE(initialized);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(Manager()->IsUserConsentMutable());
    EXPECT_FALSE(Manager()->IsConsentFormAvailable());
    // The status is known but not one that allows a change, so the request ends before it loads
    // anything; hence no showing and no load call below.
    Manager()->TryShowUpdateConsentForm();
    StepFrames(4);
    EXPECT_EQ(Shows(), 0);
    EXPECT_TRUE(Platform::Calls("LoadConsentForm").empty());
}

}  // namespace
