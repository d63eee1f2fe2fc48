#pragma once
// The kind of hit in an enemy contact: a plain punch, a butt fight from a side, or a knock-back.
enum class TypeFightAss { None = 0, Left = 1, Right = 2, Well = 3 };
