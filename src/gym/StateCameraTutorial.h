#pragma once
// The shot the gym's tutorial camera is showing (MiniGmaUpgrade: the upgrade zone).
enum class StateCameraTutorial {
    None = 0,
    Fridge = 1,
    WaterMachine = 2,
    MiniGame = 3,
    MiniGmaUpgrade = 4,
    Back = 5
};
