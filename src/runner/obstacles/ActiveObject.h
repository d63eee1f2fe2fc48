#pragma once
// The kind of collect hint a show trigger asks for.
#include "engine/core/EnumNames.h"

#define RUNNER_ACTIVE_OBJECTS(X) X(LeftBurger, 0) X(RightBurger, 1) X(LeftCocumber, 2) X(RightCocumber, 3)
ENGINE_ENUM_WITH_NAMES(ActiveObject, RUNNER_ACTIVE_OBJECTS)
