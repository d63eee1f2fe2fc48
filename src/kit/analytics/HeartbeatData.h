/*
 * Stores the values of one heartbeat between the code that measures them and the code that sends
 * them. Getters answer the IHeartbeatData interface, while the setters are this class's own, so
 * code holding the interface only reads. Nothing is checked, rounded or summed here: values are
 * kept exactly as given, and HeartbeatService rounds its figures before setting them.
 */
#pragma once
// One heartbeat: the counter fills the touch statistics and times, the heartbeat
// service the orientation, the battery and the currency and action maps.
#include <string>

#include "kit/analytics/IHeartbeatData.h"

namespace OrvantSDK {

class HeartbeatData : public IHeartbeatData {
public:
    // The four map getters return references into this record, so a caller must not keep one
    // beyond the record's life, and a later setter call changes what it shows.
    const PropertyMap& CurrentValues() const override { return _currentValues; }
    const PropertyMap& IncomeValues() const override { return _incomeValues; }
    const PropertyMap& ExpensesValues() const override { return _expensesValues; }
    const PropertyMap& GameSpecificActions() const override { return _gameSpecificActions; }
    float Distance() const override { return _distance; }
    float TouchTime() const override { return _touchTime; }
    float NonTouchTime() const override { return _nonTouchTime; }
    int TouchCount() const override { return _touchCount; }
    float NonGameTime() const override { return _nonGameTime; }
    float AllTime() const override { return _allTime; }
    std::string ScreenOrientation() const override { return _screenOrientation; }
    float BatteryLevel() const override { return _batteryLevel; }
    std::string BatteryStatus() const override { return _batteryStatus; }

    // Map setters replace the whole map and do not merge; the argument is taken by value and moved
    // in, so a caller can move its own map through.
    void SetCurrentValues(PropertyMap v) { _currentValues = std::move(v); }
    void SetIncomeValues(PropertyMap v) { _incomeValues = std::move(v); }
    void SetExpensesValues(PropertyMap v) { _expensesValues = std::move(v); }
    void SetGameSpecificActions(PropertyMap v) { _gameSpecificActions = std::move(v); }
    void SetDistance(float v) { _distance = v; }
    void SetTouchTime(float v) { _touchTime = v; }
    void SetNonTouchTime(float v) { _nonTouchTime = v; }
    void SetTouchCount(int v) { _touchCount = v; }
    void SetNonGameTime(float v) { _nonGameTime = v; }
    void SetAllTime(float v) { _allTime = v; }
    void SetScreenOrientation(std::string v) { _screenOrientation = std::move(v); }
    void SetBatteryLevel(float v) { _batteryLevel = v; }
    void SetBatteryStatus(std::string v) { _batteryStatus = std::move(v); }

    // "HeartbeatData:" followed by " [name, value] " per field (for debugging).
    std::string ToString() const;

private:
    PropertyMap _currentValues, _incomeValues, _expensesValues, _gameSpecificActions;
    // A number that was never set reads as 0, the same as a measured zero.
    float _distance = 0, _touchTime = 0, _nonTouchTime = 0;
    int _touchCount = 0;
    float _nonGameTime = 0, _allTime = 0;
    // Stays empty when the heartbeat service has no user information to read from.
    std::string _screenOrientation;
    float _batteryLevel = 0;
    std::string _batteryStatus;
};

}  // namespace OrvantSDK
