#pragma once
// `jolvo play --window`: the game in an SDL2 window in portrait, in real time
// (each frame's game time is the wall-clock time since the last, at most
// 0.1 s, at most --fps frames a second), drawn by engine/render. The mouse is
// the finger (the left button down, moves while held, up) and the keyboard
// gives the keys the game reads. Window pixels map to the phone's screen
// pixels by the window's scale. The run ends when the window closes, the game
// quits, or --seconds of game time have passed when given; --screenshot then
// writes the last frame as a PNG.
#include <functional>
#include <iosfwd>
#include <optional>

#include "app/HostOptions.h"
#include "engine/input/KeyCode.h"

namespace Engine::Render {
class Framebuffer;
}

namespace Jolvo::Window {

struct WindowRun {
    // Window pixels per screen pixel; 0 fits the window to 90% of the display's height.
    float scale = 0.0f;
    // Above 0: every frame is this long (tests), instead of the wall clock.
    float fixedDelta = 0.0f;
    // Called before each frame's events are read, with the frame's number from 0 (tests push events here).
    std::function<void(int frame)> beforeFrame;
    // Called after each frame is drawn, with the picture (tests read its pixels here).
    std::function<void(int frame, const Engine::Render::Framebuffer& picture)> afterFrame;
};

// The process exit status: RunPlay's, or 2 when no window can be opened or
// the screenshot cannot be written.
int RunWindow(const Host::HostOptions& options, std::ostream& out, std::ostream& err,
              const WindowRun& run = {});

// The game's key for an SDL key code; none for keys the game has no name for.
std::optional<Engine::KeyCode> KeyOf(int sdlKey);

}  // namespace Jolvo::Window
