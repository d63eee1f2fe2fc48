#pragma once
// Marks a trigger volume of a sofa area: a guest standing in it idles seated.
#include "engine/scene/Component.h"

class Sofa : public Engine::Component {};
