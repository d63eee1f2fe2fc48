#pragma once
// The gym's own interface panels, by their place in UILocation's panel list.
enum class PanelLocation { Administration = 0, Assistance = 1, Raiting = 2 };
