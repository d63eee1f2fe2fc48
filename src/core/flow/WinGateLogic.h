#pragma once
// The boss-win panel (PanelId WinGate), also the arena's win screen: when
// first enabled it pays the result (boss win: coins, and hammers once the gym
// is near; arena: the battle's coins), then shows the amount, the bonus gate
// and the rewarded hammers button (a free twin on the first boss win with the
// free-boss-win placement, which hides the continue control); once a rewarded
// button has paid it counts the label up to the gate's amount and, 1.8 s
// later, leads on unless the continue control already did.
#include "core/flow/GameplayWinPanel.h"
#include "core/flow/WinPanelBase.h"
#include "duels/BonusGateWin.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"

class WinGateLogic : public Jolvek::WinPanelBase {
public:
    static constexpr float DURATION_COIN = 0.5f;
    static constexpr float HIDE_WIN = 1.8f;
    static constexpr float TIME_DURATION_COUNT = 0.8f;
    static constexpr const char* LEVELWIN = "LEVEL_COMPLETE_BOSS";
    static constexpr float GATE_DELAY = 0.1f;

    Engine::Ref<AddRewardedHammersButton> _firstSession;
    Engine::Ref<Jolvek::BonusGateWin> _bonusGateWin;
    Engine::Ref<Engine::GameObject> _diamondFx;
    Engine::FontPtr _font;
    Engine::Ref<CompleteProjectCoverTemplate::GameplayWinPanel> _gameplayWinPanel;
    int _hammerUp = 2;
    Engine::Ref<Engine::GameObject> _coinImg;
    Engine::Ref<Engine::GameObject> _hammerImg;
    Engine::Ref<Engine::CanvasGroup> _restartBtn;

    // Whether the panel is in its arena form (its hammers button in diamond mode).
    bool IsArena() const;
    bool IsCoinMode() const { return _isCoinMode; }
    bool IsFirstSession() const { return _isFirstSessiaon; }
    int Currencies() const { return _currencies; }

    // The payload is not used.
    void SetData(const Modules::UI::IDataProvider& data) override { (void)data; }
    void Init() override;
    void Reward(bool isFirstSession) override;

    void OnEnable() override;

private:
    void Pay();
    void SetMode(bool coins);
    void ShowControls(bool restart);
    Engine::Routine OpenGate();
    Engine::Routine Close();

    bool _isFirstSessiaon = false;
    int _currencies = 0;
    int _diamonds = 0;
    bool _isCoinMode = false;
    bool _paid = false;  // paid once per panel, however often it is enabled
};
