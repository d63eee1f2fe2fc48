// Level and segment files on arbitrary text: each input is written as a level
// file and as a segment file, registered and built the way the game builds its
// hand-made levels. Bad content must be logged and left out, never a crash, a
// hang or a runaway recursion (a level or segment that names itself).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Templates.h"
#include "scenes/LevelTemplates.h"

namespace {

namespace fs = std::filesystem;

fs::path& ContentDir() {
    static fs::path dir;
    return dir;
}

void WriteFile(const std::string& address, const uint8_t* data, size_t size) {
    std::ofstream(ContentDir() / "assets" / (address + ".json"), std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

void Build(const char* address) {
    if (Engine::GameObject* root = Engine::Instantiate(address)) Engine::Object::DestroyImmediate(root);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Trace::SetCaptureLog(false);
    ContentDir() = fs::temp_directory_path() / ("jolvo-fuzz-level-" + std::to_string(::getpid()));
    fs::create_directories(ContentDir() / "assets" / "Levels");
    fs::create_directories(ContentDir() / "assets" / "Segments");
    // A segment that places the fuzzed one, so segments nest.
    std::ofstream(ContentDir() / "assets" / "Segments" / "Outer.json")
        << R"({"type": "Eats", "length": 2, "objects": [{"template": "Segments/Fuzz", "position": [0, 0, 1]}]})";
    Engine::Application::SetContentPath(ContentDir().string());
    Engine::Runtime::Initialize();
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(ContentDir(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Templates::Clear();
    Engine::Assets::Reset();
    Jolvo::Scenes::LevelTemplates::ResetLoggedMissing();
    WriteFile("Levels/Fuzz", data, size);
    WriteFile("Segments/Fuzz", data, size);
    Jolvo::Scenes::LevelTemplates::RegisterSegment("Segments/Fuzz");
    Jolvo::Scenes::LevelTemplates::RegisterSegment("Segments/Outer");
    Jolvo::Scenes::LevelTemplates::RegisterLevel("Levels/Fuzz");
    Build("Segments/Outer");
    Build("Levels/Fuzz");
    return 0;
}
