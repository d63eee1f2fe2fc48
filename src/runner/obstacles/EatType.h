#pragma once
// What a pickup is (1, 6-10, 13 and 15 are not used).
enum class EatType {
    None = 0,
    Broccole = 2,
    BroccoleBig = 3,
    Burger = 4,
    BurgerBig = 5,
    Virus = 11,
    Weight_1 = 12,
    Dumbbell_1 = 14,
    VirusBig = 16,
};
