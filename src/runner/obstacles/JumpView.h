#pragma once
// Which jump a jump obstacle asks for.
enum class JumpView { Usual = 0, Jump = 1, Hole = 2, HoleStack = 3 };
