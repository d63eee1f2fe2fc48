#pragma once
// How a level's LevelController completes the level (stored as an integer).
enum class LevelType { Custom = 0, AutoGenerate = 1, SegmentsGenerate = 2, SegmentsRestartLevel = 3 };
