/*
 * Drives the consent platform through its public calls, stepping frames by hand so that an answer
 * can be seen to arrive after the call that asked for it. The first case follows one consent from
 * update, form load and accept through a simulated restart to its removal; the second provokes two
 * rejected shows. The last runs without the fixture and feeds JSON through DeviceProfile into
 * ConsentPlatformProfile.
 */
#include "engine/vendor/ConsentPlatform.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/device/DeviceProfile.h"
#include "engine/storage/PlatformPreferences.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TempDirectory.h"

namespace {
using namespace Engine::Vendor;

class ConsentPlatformTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetPersistentDataPath(dir.Path());
    }
    // googletest builds a new fixture object for each case, so no case sees files that another one
    // left in this directory.
    Engine::Testing::TempDirectory dir;
};

TEST_F(ConsentPlatformTest, AnswersComeOnALaterFrameAndTheObtainedConsentOutlivesTheProcess) {
    // Starts out holding an error, so the later check for none proves that the callback overwrote
    // it.
    std::optional<ConsentFormError> updated{ConsentFormError{}};
    bool answered = false;
    ConsentPlatform::Update(false, [&](std::optional<ConsentFormError> e) {
        answered = true;
        updated = e;
    });
    EXPECT_FALSE(answered);
    StepFrame();
    ASSERT_TRUE(answered);
    EXPECT_FALSE(updated);
    EXPECT_EQ(ConsentPlatform::Status(), ConsentStatus::Required);

    std::shared_ptr<ConsentForm> form;
    ConsentPlatform::LoadConsentForm(
        [&](std::shared_ptr<ConsentForm> f, std::optional<ConsentFormError>) { form = f; });
    StepFrame();
    ASSERT_NE(form, nullptr);
    int closed = 0;
    // A clean close adds 1 and an error adds 100, so a final 1 means exactly one callback without
    // an error; two clean ones would give 2.
    ConsentPlatform::ShowPrivacyOptionsForm(
        [&](std::optional<ConsentFormError> e) { closed += e ? 100 : 1; });
    // The profile's default answer is None, so the form must outlast several frames.
    StepFrames(3);
    EXPECT_TRUE(ConsentPlatform::IsFormShowing()) << "no answer yet";
    ConsentPlatform::Answer(ConsentAnswer::Accept);
    EXPECT_EQ(closed, 0);
    StepFrame();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ConsentPlatform::IsFormShowing());

    // A new process reads the stored consent; the update keeps it.
    Engine::PlatformPreferences::Close();
    // Reset drops the status held in memory, so the next read has to come from the store. An
    // accept that was never written there would show as Unknown.
    ConsentPlatform::Reset();
    EXPECT_EQ(ConsentPlatform::Status(), ConsentStatus::Obtained);
    // The default profile requires consent, so this update would turn any status but Obtained into
    // Required.
    ConsentPlatform::Update(false, nullptr);
    StepFrame();
    EXPECT_EQ(ConsentPlatform::Status(), ConsentStatus::Obtained);
    EXPECT_EQ(Engine::PlatformPreferences::Store().GetString(ConsentPlatform::TC_STRING_KEY),
              ConsentPlatform::ACCEPT_TC_STRING);
    // Unlike Reset, this also removes what is stored, and it takes effect without a frame step.
    ConsentPlatform::ResetConsentInformation();
    EXPECT_EQ(ConsentPlatform::Status(), ConsentStatus::Unknown);
    EXPECT_FALSE(Engine::PlatformPreferences::Store().HasKey(ConsentPlatform::TC_STRING_KEY));
}

TEST_F(ConsentPlatformTest, AFormCannotShowTwiceOrWithoutAnUpdate) {
    std::vector<int> errors;
    // A clean close is recorded as 0, so an unexpected success would show up in the list instead
    // of passing unnoticed.
    auto record = [&](std::optional<ConsentFormError> e) { errors.push_back(e ? e->ErrorCode : 0); };
    ConsentPlatform::ShowPrivacyOptionsForm(record);
    StepFrame();
    ConsentPlatform::Update(false, nullptr);
    StepFrame();
    ConsentPlatform::ShowPrivacyOptionsForm(record);
    // The show just before put up a form that nobody answers, so its callback adds nothing. The
    // two expected errors come from the show before any update and from this one.
    ConsentPlatform::ShowPrivacyOptionsForm(record);
    StepFrame();
    EXPECT_EQ(errors,
              (std::vector<int>{ConsentFormError::InvalidOperation, ConsentFormError::InvalidOperation}));
}

TEST(ConsentPlatformProfile, ReadsTheDeviceProfilesConsentObjectAndNamesAFaultyField) {
    struct Case {
        const char* json;
        const char* error;  // "" : read
    };
    const Case cases[] = {
        {R"({})", ""},
        {R"({"consent": {"required": false, "formLoadFails": true, "answer": "close"}})", ""},
        {R"({"consent": []})", "field 'consent' must be an object"},
        {R"({"consent": {"updateFails": 1}})", "field 'consent.updateFails' must be true or false"},
        {R"({"consent": {"answer": "maybe"}})", "field 'consent.answer' must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        auto device = Engine::DeviceProfile::FromJson(nlohmann::json::parse(c.json), "phone.json", &error);
        // A faulty consent object must not stop the device profile itself from loading; the fault
        // is reported only when the consent section is read.
        ASSERT_TRUE(device) << error;
        auto profile = ConsentPlatformProfile::FromDeviceProfile(*device, &error);
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(profile) << error;
        } else {
            EXPECT_FALSE(profile);
            // Searches for a part of the message because the "maybe" case gives only its
            // beginning.
            EXPECT_NE(error.find(std::string("device profile phone.json: ") + c.error), std::string::npos)
                << error;
        }
    }
    // The table only tells read from rejected. Here both values differ from the defaults (true and
    // None), so a reader that skipped them would fail.
    std::string error;
    auto device = Engine::DeviceProfile::FromJson(
        nlohmann::json::parse(R"({"consent": {"required": false, "answer": "close"}})"), "phone.json",
        &error);
    auto profile = ConsentPlatformProfile::FromDeviceProfile(*device, &error);
    EXPECT_FALSE(profile->required);
    EXPECT_EQ(profile->answer, ConsentAnswer::Close);
}

}  // namespace
