#pragma once
// The kind of a badge in the start panel's level strip; Ass marks a boss level.
enum class LevelPanelType { None = 0, Number = 1, Ass = 2 };
