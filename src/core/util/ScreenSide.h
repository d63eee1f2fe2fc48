#pragma once
// A side of the screen.
enum class ScreenSide { Top = 0, Bottom = 1 };
