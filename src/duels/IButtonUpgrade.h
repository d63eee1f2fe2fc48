#pragma once
// The contract of the start panel's two upgrade buttons (push force and
// walls): a state (0 normal, 1 video offer, 2 disabled), the price of the next
// level, the texts, and the two ways to raise the level (coins or a video).
namespace Jolvek {

class IButtonUpgrade {
public:
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_ADS = 1;
    static constexpr int STATE_DISABLE = 2;

    virtual ~IButtonUpgrade() = default;
    virtual int State() const = 0;
    // The price of the next level.
    virtual int GetCost() const = 0;
    // The price of the level after sourceLevel.
    virtual int GetCost(int sourceLevel) const = 0;
    virtual void SetStateNormal() = 0;
    virtual void SetStateAds() = 0;
    virtual void SetStateDisable() = 0;
    virtual void UpdateButtonText() = 0;
    // Raises the level for coins; refused (false, nothing changes) when the
    // coins do not cover the price or the price is not a real one.
    virtual bool DoUpgrade() = 0;
    // Raises the level after a rewarded video; no price is taken.
    virtual void DoUpgradeAds() = 0;
};

}  // namespace Jolvek
