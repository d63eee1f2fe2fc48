/*
 * Shows a run of the game in an SDL window. RunWindow passes RunPlay a frame loop as a callback;
 * each pass feeds the window's events to the engine's input, advances the game by one step, draws
 * the picture in memory and copies it to the window through a texture. The loop ends when the
 * window closes, the step returns false or the requested time has been played. Failures inside the
 * callback are kept in a string and reported after SDL has shut down.
 */
#include "app/window/WindowHost.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>

#include "app/Host.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/PngWriter.h"

namespace Jolvo::Window {
namespace {
// Upper limit in seconds for one real-time step: after a stall of 0.8 s the game moves on by 0.1 s
// only.
constexpr float LONGEST_FRAME = 0.1f;

// Owns the three SDL handles and frees them in reverse order of creation. Each is tested for null
// because the setup may stop halfway.
struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    ~SdlWindow() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// Window pixels per screen pixel that fit 90% of the display's height.
float FitScale(int screenHeight) {
    SDL_DisplayMode mode;
    // Falls back to half size when the display cannot be queried. Otherwise a 1920 high screen on
    // a 1080 high display gives 0.9 * 1080 / 1920 = 0.506; the limit of 1 prevents enlarging.
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.h <= 0) return 0.5f;
    return std::min(1.0f, 0.9f * float(mode.h) / float(screenHeight));
}

void Feed(const SDL_Event& e, float scale) {
    // SDL counts y downward from the top edge and the engine upward from the bottom. At scale 0.5
    // and height 1920, window point (270, 480) becomes (540, 960).
    auto at = [&](int x, int y) {
        return Engine::Vector2(float(x) / scale, float(Engine::Screen::Height()) - float(y) / scale);
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) Engine::Input::PointerDown(0, at(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // The mouse acts as a finger, so movement without the left button held is not passed
            // on.
            if (e.motion.state & SDL_BUTTON_LMASK) Engine::Input::PointerMove(0, at(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Engine::Input::PointerUp(0);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated key-down events; only the first press counts.
            if (e.key.repeat) break;
            if (auto key = KeyOf(e.key.keysym.sym))
                e.type == SDL_KEYDOWN ? Engine::Input::KeyDown(*key) : Engine::Input::KeyUp(*key);
            break;
        default:
            break;
    }
}
}  // namespace

// Maps the keys whose codes differ by hand, the function keys by offset, and the rest by equal
// code if the engine has a name for it. Keys that fit none of these give nullopt, and Feed ignores
// them.
std::optional<Engine::KeyCode> KeyOf(int sdlKey) {
    using Engine::KeyCode;
    switch (sdlKey) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            break;
    }
    // Relies on F1 to F12 being consecutive in both sets of codes: F3 is F1 + 2 in each.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (sdlKey - SDLK_F1));
    // Letters, digits and the named control keys share their ASCII codes.
    if (sdlKey > 0 && sdlKey < 128 && Engine::KeyCodeName(KeyCode(sdlKey)) != "None") return KeyCode(sdlKey);
    return std::nullopt;
}

int RunWindow(const Host::HostOptions& options, std::ostream& out, std::ostream& err, const WindowRun& run) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        err << "jolvo: cannot open a window: " << SDL_GetError() << "\n";
        return 2;
    }
    // The callback returns a frame count and so cannot return an error; it leaves the text here.
    std::string failure;
    int status = Host::RunPlay(options, out, err, {}, {}, [&](const std::function<bool(float)>& step) {
        const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
        const float scale = run.scale > 0.0f ? run.scale : FitScale(height);
        SdlWindow sdl;
        sdl.window = SDL_CreateWindow("Jolvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(1, int(std::lround(float(width) * scale))),
                                      std::max(1, int(std::lround(float(height) * scale))), SDL_WINDOW_SHOWN);
        // Each object needs the one before it, so testing the texture at the end covers a failure
        // of any of the three.
        if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
        if (sdl.renderer)
            sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!sdl.texture) {
            failure = fmt::format("cannot open a window: {}", SDL_GetError());
            return 0;
        }
        Engine::Render::Framebuffer picture(width, height);
        Engine::Render::FrameRenderer renderer;
        const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        double played = 0.0;
        int frames = 0;
        // Leaving by break skips the ++frames of the loop header, so a pass cut short before its
        // step completes is not counted.
        for (bool open = true; open; ++frames) {
            if (run.beforeFrame) run.beforeFrame(frames);
            // Events are drained before the step, so that input reaches the frame about to be
            // computed.
            for (SDL_Event e; SDL_PollEvent(&e);) {
                if (e.type == SDL_QUIT) open = false;
                Feed(e, scale);
            }
            if (!open) break;
            // A positive fixed delta bypasses the clock and the waiting altogether.
            float delta = run.fixedDelta;
            if (delta <= 0.0f) {
                // Real time: wait for the frame's share of a second, then take the time that passed.
                const double minimum = 1.0 / double(options.fps);
                double elapsed = double(SDL_GetPerformanceCounter() - last) / double(ticksPerSecond);
                // SDL_Delay takes whole milliseconds: at 60 fps with 4 ms used, 12.67 is cut to
                // 12. The clock is therefore read again below instead of assuming the minimum has
                // passed.
                if (elapsed < minimum) SDL_Delay(Uint32((minimum - elapsed) * 1000.0));
                Uint64 now = SDL_GetPerformanceCounter();
                delta = std::min(LONGEST_FRAME, float(double(now - last) / double(ticksPerSecond)));
                // Set to the real time even when delta was capped, so the time lost in a stall is
                // not caught up later.
                last = now;
            }
            if (!step(delta)) break;
            played += delta;
            renderer.Draw(picture);
            // The last argument is the length of a row in bytes, at four bytes per ARGB pixel.
            SDL_UpdateTexture(sdl.texture, nullptr, picture.Pixels().data(), width * 4);
            SDL_RenderClear(sdl.renderer);
            // Null rectangles stretch the whole texture over the whole window, which applies the
            // scale.
            SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, nullptr);
            SDL_RenderPresent(sdl.renderer);
            if (run.afterFrame) run.afterFrame(frames, picture);
            // The tolerance keeps rounding in the summed deltas from adding a frame. The ++frames
            // makes up for the one that break skips.
            if (options.secondsSet && played + 1e-6 >= options.seconds) {
                ++frames;
                break;
            }
        }
        // Written after the loop, so it holds the last picture drawn.
        if (!options.screenshotFile.empty()) {
            std::string error;
            if (!Engine::Render::PngWriter::Write(picture, options.screenshotFile, &error))
                failure = fmt::format("cannot write the screenshot: {}", error);
        }
        return frames;
    });
    // The window objects are local to the callback and already destroyed here, as they must be
    // before SDL shuts down.
    SDL_Quit();
    // A window or screenshot failure takes precedence over the status of the run.
    if (!failure.empty()) {
        err << "jolvo: " << failure << "\n";
        return 2;
    }
    return status;
}

}  // namespace Jolvo::Window
