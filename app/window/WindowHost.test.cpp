// The window host under a virtual display: what the pictures show where the
// scene puts it, the screenshot, and the mouse as the finger.
#include "app/window/WindowHost.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "app/ContentDir.h"
#include "app/window/XvfbDisplay.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/consent/ConsentTestSupport.h"

// The display drivers that SDL2 loads and unloads keep memory for the process;
// their leaks come from unloaded modules that no suppression can name, so the
// window tests run without leak detection under the sanitizers (the headless
// host's tests keep it). Read only by AddressSanitizer builds.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {
using Engine::Render::Framebuffer;
constexpr float FRAME = 1.0f / 60.0f;

class WindowHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { _display = std::make_unique<Jolvo::Window::Testing::XvfbDisplay>(); }
    static void TearDownTestSuite() { _display.reset(); }
    void SetUp() override {
        if (!_display->Available()) GTEST_SKIP() << _display->Reason();
        OrvantSDK::Testing::AnsweredConsentBefore(_dir.Path());
    }
    void TearDown() override { Engine::PlayerPrefs::Abandon(); }

    Jolvo::Host::HostOptions Options(double seconds, const std::string& script = "") {
        Jolvo::Host::HostOptions o;
        o.command = "play";
        o.window = true;
        o.quiet = true;
        o.dataDir = _dir.Path();
        o.contentDir = Jolvo::Host::ContentDir::BuiltIn();
        o.seconds = seconds;
        o.secondsSet = true;
        o.scriptFile = "none";  // no demo: only what the test feeds
        if (!script.empty()) {
            o.scriptFile = (std::filesystem::path(_dir.Path()) / "script.txt").string();
            std::ofstream(o.scriptFile) << script;
        }
        return o;
    }
    int Run(const Jolvo::Host::HostOptions& o, Jolvo::Window::WindowRun run) {
        run.fixedDelta = FRAME;
        Engine::Input::Reset();  // the pointer stays where an earlier run left it
        if (run.scale <= 0.0f) run.scale = 0.5f;
        std::ostringstream out;
        int status = Jolvo::Window::RunWindow(o, out, _err, run);
        return status;
    }

    Engine::Testing::TempDirectory _dir;
    std::ostringstream _err;
    static std::unique_ptr<Jolvo::Window::Testing::XvfbDisplay> _display;
};
std::unique_ptr<Jolvo::Window::Testing::XvfbDisplay> WindowHostTest::_display;

// The picture's pixel at a screen point (pixels, bottom-left origin).
uint32_t At(const Framebuffer& picture, Engine::Vector3 screen) {
    int x = int(std::floor(screen.x)), y = picture.Height() - 1 - int(std::floor(screen.y));
    if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) return 0;
    return picture.Pixel(x, y);
}

// What the main camera shows at a world point.
uint32_t AtWorld(const Framebuffer& picture, Engine::Vector3 world) {
    return At(picture, Engine::Camera::Main()->WorldToScreenPoint(world));
}

// Red above blue: the character's skin, not the grey track or the blue sky.
bool Warm(uint32_t p) {
    return ((p >> 16) & 0xffu) > (p & 0xffu) + 40;
}

// The pixels of a PNG file as written by the renderer (RGB, one IDAT chunk, "sub" rows).
std::vector<uint32_t> ReadPng(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto u32 = [&](size_t at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    std::string packed;
    for (size_t at = 8; at + 8 <= bytes.size();) {
        uint32_t length = u32(at);
        std::string type = bytes.substr(at + 4, 4);
        if (type == "IHDR") width = int(u32(at + 8)), height = int(u32(at + 12));
        if (type == "IDAT") packed += bytes.substr(at + 8, length);
        at += 12 + length;
    }
    std::string raw(size_t(height) * (size_t(width) * 3 + 1), '\0');
    uLongf size = uLongf(raw.size());
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                   uLong(packed.size())) != Z_OK)
        return {};
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        const char* row = raw.data() + size_t(y) * (size_t(width) * 3 + 1) + 1;
        uint8_t r = 0, g = 0, b = 0;
        for (int x = 0; x < width; ++x) {
            r = uint8_t(r + uint8_t(row[3 * x])), g = uint8_t(g + uint8_t(row[3 * x + 1]));
            b = uint8_t(b + uint8_t(row[3 * x + 2]));
            pixels.push_back(0xff000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b);
        }
    }
    return pixels;
}

// What one frame showed where the scene put things.
struct Seen {
    uint32_t character = 0, track = 0, badge = 0, badgeColor = 0;
    float characterZ = 0.0f;
};

Seen Look(const Framebuffer& picture) {
    Seen seen;
    Engine::GameObject* player = Engine::GameObject::FindWithTag("Player");
    if (!player || !Engine::Camera::Main()) return seen;
    Engine::Vector3 feet = player->GetTransform().Position();
    seen.characterZ = feet.z;
    seen.character = AtWorld(picture, feet + Engine::Vector3(0.0f, 1.0f, 0.0f));
    // The track: the first point along the start segment's middle that the camera shows.
    if (Engine::GameObject* start = Engine::GameObject::Find("Respawn"))
        for (float z = 0.5f; z < 20.0f && !seen.track; z += 0.5f) {
            Engine::Vector3 p = start->GetTransform().Position() + Engine::Vector3(0.0f, 0.0f, z);
            Engine::Vector3 s = Engine::Camera::Main()->WorldToScreenPoint(p);
            if (s.z > 0.0f && s.x >= 0 && s.y >= 0 && s.x < picture.Width() && s.y < picture.Height())
                seen.track = At(picture, s);
        }
    // The start panel's level badge: the first opaque image under "Levels".
    if (Engine::GameObject* levels = Engine::GameObject::Find("Canvas/StartPanel/Levels"))
        for (Engine::Image* image : levels->GetComponentsInChildren<Engine::Image>())
            if (image->GetColor().a >= 1.0f) {
                Engine::Rect r = image->GetRectTransform()->WorldRect();
                seen.badge = At(picture, Engine::Vector3(r.Center().x, r.YMin() + 2.0f, 0.0f));
                seen.badgeColor = Framebuffer::Pack(image->GetColor());
                break;
            }
    return seen;
}

TEST_F(WindowHostTest, TheStartPanelShowsTheTrackAndTheLevelBadgeAndTheScreenshotIsTheLastFrame) {
    auto options = Options(2.0);
    options.screenshotFile = (std::filesystem::path(_dir.Path()) / "start.png").string();
    Seen seen;
    std::vector<uint32_t> last;
    Jolvo::Window::WindowRun run;
    run.afterFrame = [&](int, const Framebuffer& picture) {
        seen = Look(picture);
        last = picture.Pixels();
    };
    ASSERT_EQ(Run(options, run), 0) << _err.str();

    EXPECT_NE(seen.track, 0u) << "the camera shows none of the track";
    EXPECT_NE(seen.track, Engine::Render::SceneRenderer::SKY) << std::hex << seen.track;
    EXPECT_FALSE(Warm(seen.track)) << std::hex << seen.track;
    EXPECT_NE(seen.badgeColor, 0u) << "no badge on the start panel";
    EXPECT_EQ(seen.badge, seen.badgeColor | 0xff000000u) << std::hex << seen.badge;

    // The screenshot is the last frame, pixel for pixel.
    int width = 0, height = 0;
    std::vector<uint32_t> png = ReadPng(options.screenshotFile, width, height);
    EXPECT_EQ(width, Engine::Screen::Width());
    EXPECT_EQ(height, Engine::Screen::Height());
    EXPECT_TRUE(png == last) << "the PNG differs from the last frame";
}

// A tap starts the level and a held finger makes the character run.
TEST_F(WindowHostTest, ARunningLevelShowsTheCharacterOnTheTrackWithThePanelGone) {
    Seen seen;
    Jolvo::Window::WindowRun run;
    run.afterFrame = [&](int, const Framebuffer& picture) { seen = Look(picture); };
    ASSERT_EQ(Run(Options(4.0, "1.5 tap 540 960\n2 down 540 700\n"), run), 0) << _err.str();
    EXPECT_GT(seen.characterZ, 1.0f) << "the character does not run";
    EXPECT_TRUE(Warm(seen.character)) << std::hex << seen.character;
    EXPECT_NE(seen.track, Engine::Render::SceneRenderer::SKY) << std::hex << seen.track;
    EXPECT_EQ(seen.badgeColor, 0u) << "the start panel is still shown";
}

// Pushes the mouse events of `tap X Y` at one time and `drag X1 Y1 X2 Y2 D` at
// another, in the frames in which the input script would run them.
class MouseScript {
public:
    MouseScript(float scale, double tapAt, Engine::Vector2 tap, double dragAt, Engine::Vector2 from,
                Engine::Vector2 to, double duration)
        : _scale(scale),
          _tapAt(tapAt),
          _tap(tap),
          _dragAt(dragAt),
          _from(from),
          _to(to),
          _duration(duration) {}

    void BeforeFrame(int frame) {
        const double now = double(frame + 1) * double(FRAME);  // the game time this frame reaches
        if (_state == 0 && now + 1e-9 >= _tapAt) {
            Button(SDL_MOUSEBUTTONDOWN, _tap);
            _state = 1;
        } else if (_state == 1) {
            Button(SDL_MOUSEBUTTONUP, _tap);
            _state = 2;
        } else if (_state == 2 && now + 1e-9 >= _dragAt) {
            Button(SDL_MOUSEBUTTONDOWN, _from);
            _state = 3;
        } else if (_state == 3) {
            double t = (now - _dragAt) / _duration;
            Motion(t >= 1.0 ? _to : Engine::Vector2::LerpUnclamped(_from, _to, float(t)));
            if (t >= 1.0) _state = 4;
        } else if (_state == 4) {
            Button(SDL_MOUSEBUTTONUP, _to);
            _state = 5;
        }
    }

private:
    // A screen point (bottom-left origin) as a window point.
    void Place(Engine::Vector2 p, Sint32& x, Sint32& y) const {
        x = Sint32(std::lround(p.x * _scale));
        y = Sint32(std::lround((float(Engine::Screen::Height()) - p.y) * _scale));
    }
    void Button(Uint32 type, Engine::Vector2 p) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        Place(p, e.button.x, e.button.y);
        SDL_PushEvent(&e);
    }
    void Motion(Engine::Vector2 p) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.state = SDL_BUTTON_LMASK;
        Place(p, e.motion.x, e.motion.y);
        SDL_PushEvent(&e);
    }
    float _scale;
    double _tapAt;
    Engine::Vector2 _tap;
    double _dragAt;
    Engine::Vector2 _from, _to;
    double _duration;
    int _state = 0;
};

TEST_F(WindowHostTest, AMouseDragSteersLikeTheSameScriptedDrag) {
    // Whole pixels all the way: 450 px over 15 frames at a window scale of 1.
    struct Trace {
        std::vector<Engine::Vector3> pointer;
        float characterX = 0.0f;
    };
    auto record = [](Trace& trace) {
        return [&trace](int, const Framebuffer&) {
            trace.pointer.push_back(Engine::Input::MousePosition());
            if (Engine::GameObject* player = Engine::GameObject::FindWithTag("Player"))
                trace.characterX = player->GetTransform().Position().x;
        };
    };
    Trace scripted, mouse;
    Jolvo::Window::WindowRun run;
    run.scale = 1.0f;
    run.afterFrame = record(scripted);
    ASSERT_EQ(Run(Options(3.0, "1.5 tap 540 960\n2 drag 300 900 750 900 0.25\n"), run), 0) << _err.str();

    MouseScript script(1.0f, 1.5, {540, 960}, 2.0, {300, 900}, {750, 900}, 0.25);
    run.beforeFrame = [&](int frame) { script.BeforeFrame(frame); };
    run.afterFrame = record(mouse);
    ASSERT_EQ(Run(Options(3.0), run), 0) << _err.str();

    ASSERT_EQ(mouse.pointer.size(), scripted.pointer.size());
    for (size_t i = 0; i < mouse.pointer.size(); ++i)
        ASSERT_NEAR((mouse.pointer[i] - scripted.pointer[i]).Magnitude(), 0.0f, 0.01f) << "frame " << i;
    EXPECT_NEAR(mouse.characterX, scripted.characterX, 1e-3f);
}

TEST(WindowKeys, SdlKeysBecomeTheGameKeys) {
    const std::vector<std::pair<int, std::optional<Engine::KeyCode>>> cases = {
        {SDLK_a, Engine::KeyCode::A},
        {SDLK_1, Engine::KeyCode::Alpha1},
        {SDLK_SPACE, Engine::KeyCode::Space},
        {SDLK_ESCAPE, Engine::KeyCode::Escape},
        {SDLK_LEFT, Engine::KeyCode::LeftArrow},
        {SDLK_F12, Engine::KeyCode::F12},
        {SDLK_LSHIFT, Engine::KeyCode::LeftShift},
        {SDLK_CAPSLOCK, std::nullopt},
        {'!', std::nullopt},
    };
    for (const auto& [sdl, key] : cases) EXPECT_EQ(Jolvo::Window::KeyOf(sdl), key) << sdl;
}

}  // namespace

namespace {
TEST(WindowWithoutDisplay, ExitsWithStatus2AndAMessage) {
    const char* was = std::getenv("DISPLAY");
    std::string display = was ? was : "";
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.window = true;
    std::ostringstream out, err;
    EXPECT_EQ(Jolvo::Window::RunWindow(options, out, err), 2);
    EXPECT_NE(err.str().find("cannot open a window"), std::string::npos) << err.str();
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
}
}  // namespace
