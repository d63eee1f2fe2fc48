#pragma once
// The kind of an arena duel as the analytics report it.
enum class TypeDuel { Duel = 0, DoubleDuel = 1 };
