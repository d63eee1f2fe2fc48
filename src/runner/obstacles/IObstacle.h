#pragma once
// An obstacle that reacts to the character's weight (its health truncated toward zero).
class PlayerHandler;

class IObstacle {
public:
    virtual ~IObstacle() = default;
    virtual bool IsDeath() const = 0;
    virtual void SetIsDeath(bool value) = 0;
    // On entering, and again with every new weight while the character is inside.
    virtual void Impact(int weight, PlayerHandler& player) = 0;
    // When the character leaves the trigger.
    virtual void Deactivation() = 0;
};
