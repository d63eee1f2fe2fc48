#pragma once
// The look of a fighter's blow effect for one impact: tint alpha and uniform scale.
struct InfoFxHuman {
    float Alpha = 1.0f;
    float Size = 1.0f;
};
