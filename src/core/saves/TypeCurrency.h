#pragma once
// The game's three currencies and the saved value of each: Coin (coins,
// SoftCurrency), Hammer (hammers, HardCurrency), Dollar (the gym's dollars,
// DollarCurrency). The name's fifth letter is a Cyrillic Es in the stored
// data's type name (TypeСurrency); in C++ it is the Latin C.
#include "engine/core/EnumNames.h"

#define JOLVO_TYPE_CURRENCY(X) X(Coin, 0) X(Hammer, 1) X(Dollar, 2)
ENGINE_ENUM_WITH_NAMES(TypeCurrency, JOLVO_TYPE_CURRENCY)
