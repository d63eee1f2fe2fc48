#pragma once
// A finish line the character crosses.
class IFinish {
public:
    virtual ~IFinish() = default;
    virtual void OnFinishGame() = 0;
};
