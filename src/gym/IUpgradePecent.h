#pragma once
// An upgrade row of the gym: initialised by its administration panel, priced
// by its price level, bought with dollars or with a rewarded video.
namespace Jolvek {
struct MetaConfig;
}
class AdministrationPanel;

class IUpgradePecent {
public:
    virtual ~IUpgradePecent() = default;
    virtual void Init(const Jolvek::MetaConfig& metaConfig, AdministrationPanel& administrationPanel) = 0;
    virtual int GetCost() const = 0;
    virtual int GetCost(int sourceLevel) const = 0;
    virtual void DoUpgradeAds() = 0;
    virtual void DoUpgrade() = 0;
};
