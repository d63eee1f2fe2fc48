#pragma once
// Clips its children to its rectangle: nothing below it is hit outside it
// (the viewport of a scroll view carries one).
#include "engine/scene/Behaviour.h"

namespace Engine {

class RectMask2D : public Behaviour {};

}  // namespace Engine
