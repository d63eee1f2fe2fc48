#pragma once
// The finish camera's framing once a duel is decided: the recomposer's tilt, pan and zoom scale.
struct FinishCameraParamets {
    float Tint = 5.0f;
    float Pan = 0.0f;
    float ZoomScale = 1.0f;
};
