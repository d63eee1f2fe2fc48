/*
 * Tests loading, sharing, releasing and instantiating assets by address, and loading resources by
 * path. The fixture points the content path at a temporary folder with a few small JSON files and
 * registers one template, so each test starts from known content. Asynchronous requests are made
 * first, checked as pending, and then completed by stepping frames. Reference counts and the
 * loaded count show what the cache keeps.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"

namespace {

// A minimal settings record. Its defaults show through when a file leaves a field out, which the
// resource test relies on for _name.
struct Palette {
    int _count = 1;
    std::string _name = "none";
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _count);
        ENGINE_SETTINGS_FIELD(f, _name);
    }
};

class AssetsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The test's name is part of the folder, so different tests do not write over each other's
        // files.
        _dir =
            std::filesystem::temp_directory_path() /
            ("jolvo_assets_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an interrupted earlier run may have left behind.
        std::filesystem::remove_all(_dir);
        // The content path is global state; it is kept here so that TearDown can put it back for
        // later tests.
        _keepContent = Engine::Application::ContentPath();
        Engine::Application::SetContentPath(_dir.string());
        Write("assets/Palettes/Sunny.json", R"({"_count": 3, "_name": "Sunny"})");
        // Cut off after the colon, so the file exists but does not parse.
        Write("assets/Palettes/Broken.json", R"({"_count": )");
        Write("resources/Orvant/OrvantSDKSettings.json", R"({"_count": 9})");
        // The template has no file behind it, so anything found under this address comes from the
        // registry.
        Engine::Templates::Register(
            "Level_01", [](Engine::Scene& s) { return Engine::GameObject::Create("Level_01", &s); });
    }
    void TearDown() override {
        Engine::Application::SetContentPath(_keepContent);
        std::filesystem::remove_all(_dir);
        EngineTest::TearDown();
    }
    // Creates the parent folders first, since opening an ofstream does not create them.
    void Write(const std::string& relative, const std::string& text) {
        auto path = _dir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    std::filesystem::path _dir;
    std::string _keepContent;
};

TEST_F(AssetsTest, AsyncLoadCompletesOnALaterFrame) {
    auto handle = Engine::Assets::LoadAssetAsync<Palette>("Palettes/Sunny");
    int calls = 0;
    handle.OnCompleted([&](Engine::AssetHandle<Palette> h) {
        ++calls;
        EXPECT_EQ(h.Result()->_name, "Sunny");
    });
    // Before the frame step the handle is valid but pending: no result, no status and no callback
    // yet.
    EXPECT_TRUE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(handle.Status(), Engine::AsyncOperationStatus::None);
    EXPECT_EQ(calls, 0);

    StepFrame();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), Engine::AsyncOperationStatus::Succeeded);
    ASSERT_NE(handle.Result(), nullptr);
    EXPECT_EQ(handle.Result()->_count, 3);
    EXPECT_EQ(calls, 1);
    // Further frames must not run the callback again, so the count stays at 1.
    StepFrames(3);
    EXPECT_EQ(calls, 1);
    // A callback added after completion runs at once.
    handle.OnCompleted([&](auto) { ++calls; });
    EXPECT_EQ(calls, 2);
}

// One load is immediate and the other asynchronous, to show that both go through the same cache:
// equal pointers and a count of 2.
TEST_F(AssetsTest, LoadsShareOneAssetAndTheLastReleaseFreesIt) {
    auto a = Engine::Assets::LoadAsset<Palette>("Palettes/Sunny");
    auto b = Engine::Assets::LoadAssetAsync<Palette>("Palettes/Sunny");
    StepFrame();
    ASSERT_NE(a.Result(), nullptr);
    EXPECT_EQ(a.Result(), b.Result());
    EXPECT_EQ(Engine::Assets::ReferenceCount<Palette>("Palettes/Sunny"), 2);

    a.Release();
    EXPECT_FALSE(a.IsValid());
    EXPECT_EQ(a.Result(), nullptr);
    // Releasing one handle lowers the count from 2 to 1 and leaves the other handle's asset
    // usable.
    EXPECT_NE(b.Result(), nullptr);
    EXPECT_EQ(Engine::Assets::ReferenceCount<Palette>("Palettes/Sunny"), 1);
    a.Release();  // a second release changes nothing
    EXPECT_EQ(Engine::Assets::ReferenceCount<Palette>("Palettes/Sunny"), 1);

    // A copied handle shares the operation and adds no reference, so releasing the copy also
    // invalidates b and removes the last reference.
    auto copy = b;
    copy.Release();
    EXPECT_FALSE(b.IsValid());
    EXPECT_EQ(Engine::Assets::LoadedCount(), 0);
    // A fresh load reads the file again.
    auto c = Engine::Assets::LoadAsset<Palette>("Palettes/Sunny");
    EXPECT_EQ(Engine::Assets::ReferenceCount<Palette>("Palettes/Sunny"), 1);
    c.Release();
}

// The scheduled completion still runs on the next frame, but finds the operation released and
// neither loads nor calls back.
TEST_F(AssetsTest, ReleaseBeforeCompletionLoadsNothing) {
    auto handle = Engine::Assets::LoadAssetAsync<Palette>("Palettes/Sunny");
    bool called = false;
    handle.OnCompleted([&](auto) { called = true; });
    handle.Release();
    StepFrames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(Engine::Assets::LoadedCount(), 0);
}

// Covers a valid address without a file, a file that does not parse, and addresses refused before
// any file is looked up.
TEST_F(AssetsTest, FailuresNameTheAddressOrTheFile) {
    struct Case {
        const char* address;
        const char* mentions;
    };
    for (auto c : {Case{"Palettes/Missing", "Palettes/Missing"}, Case{"Palettes/Broken", "Broken.json"},
                   Case{"../secret", "../secret"}, Case{"", "invalid address"}}) {
        SCOPED_TRACE(c.address);
        auto handle = Engine::Assets::LoadAssetAsync<Palette>(c.address);
        StepFrame();
        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Status(), Engine::AsyncOperationStatus::Failed);
        EXPECT_EQ(handle.Result(), nullptr);
        // The message must contain the expected text; on a mismatch the whole error is printed.
        EXPECT_NE(handle.Error().find(c.mentions), std::string::npos) << handle.Error();
        handle.Release();
    }
    // Failed loads leave no cache entry.
    EXPECT_EQ(Engine::Assets::LoadedCount(), 0);
}

TEST_F(AssetsTest, TaskAwaitsTheLoad) {
    // Loaded as JsonAsset, the same file is read as a plain document, so the field is looked up by
    // key below.
    auto handle = Engine::Assets::LoadAssetAsync<Engine::JsonAsset>("Palettes/Sunny");
    auto task = handle.AsTask();
    // The task waits on the operation, which needs a frame to complete.
    EXPECT_FALSE(task.IsCompleted());
    Driver().StepUntil([&] { return task.IsCompleted(); }, 5);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(task.Result()->root["_name"], "Sunny");
    handle.Release();
}

TEST_F(AssetsTest, TemplatesLoadByAddressAndInstantiateAsync) {
    auto templ = Engine::Assets::LoadAsset<Engine::GameObjectTemplate>("Level_01");
    ASSERT_NE(templ.Result(), nullptr);
    EXPECT_EQ(templ.Result()->Address(), "Level_01");
    // Exists accepts a registered template as well as a file, and Level_01 has only the former.
    EXPECT_TRUE(Engine::Assets::Exists("Level_01"));
    EXPECT_TRUE(Engine::Assets::Exists("Palettes/Sunny"));
    EXPECT_FALSE(Engine::Assets::Exists("Palettes/Missing"));

    auto* parent = Engine::GameObject::Create("Root");
    auto handle = Engine::Assets::InstantiateAsync("Level_01", Engine::Vector3(0, 0, 5),
                                                   Engine::Quaternion::Identity(), &parent->GetTransform());
    EXPECT_EQ(handle.Result(), nullptr);
    StepFrame();
    ASSERT_EQ(handle.Status(), Engine::AsyncOperationStatus::Succeeded);
    // A Ref is kept because it turns empty when the object is destroyed; a raw pointer would
    // dangle and could not be tested after the release.
    Engine::Ref<Engine::GameObject> level(handle.Result());
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_FLOAT_EQ(level->GetTransform().Position().z, 5.0f);

    handle.Release();  // destroys the instance (at the end of the frame)
    // Destruction is deferred, so a frame has to pass before the Ref reads empty.
    StepFrame();
    EXPECT_FALSE(level);
    handle.Release();
}

TEST_F(AssetsTest, InstantiateFailsForAnUnknownTemplateOrADestroyedParent) {
    auto unknown = Engine::Assets::InstantiateAsync("Nope");
    auto* parent = Engine::GameObject::Create("Root");
    auto orphan = Engine::Assets::InstantiateAsync("Level_01", &parent->GetTransform());
    // Destroyed after the request but before the frame that would create the instance, so the
    // operation finds that its parent is gone.
    Engine::Object::DestroyImmediate(parent);
    StepFrame();
    EXPECT_EQ(unknown.Status(), Engine::AsyncOperationStatus::Failed);
    EXPECT_NE(unknown.Error().find("Nope"), std::string::npos);
    EXPECT_EQ(orphan.Status(), Engine::AsyncOperationStatus::Failed);
    EXPECT_EQ(orphan.Result(), nullptr);
}

TEST_F(AssetsTest, ResourcesLoadByPathAndAreCached) {
    auto settings = Engine::Resources::Load<Palette>("Orvant/OrvantSDKSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->_count, 9);
    // The file sets only _count, so _name keeps its default.
    EXPECT_EQ(settings->_name, "none");
    // The second load returns the same object from the cache.
    EXPECT_EQ(Engine::Resources::Load<Palette>("Orvant/OrvantSDKSettings"), settings);
    EXPECT_EQ(Engine::Resources::Load<Palette>("AnrChecker/AnrCheckerSettings"), nullptr);
    // This file does exist in the content folder, so null here shows that a path climbing out of
    // resources is refused.
    EXPECT_EQ(Engine::Resources::Load<Palette>("../assets/Palettes/Sunny"), nullptr);
    auto templ = Engine::Resources::Load<Engine::GameObjectTemplate>("Level_01");
    ASSERT_NE(templ, nullptr);
    // With no template registered under this name, the load gives null.
    EXPECT_EQ(Engine::Resources::Load<Engine::GameObjectTemplate>("LocalizedFont"), nullptr);
}

}  // namespace
