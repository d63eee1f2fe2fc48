#pragma once
// One row of the arena league board: a hero (name, points, rank number,
// portrait, league circle and cup) or a league marker (_isRanking). The
// player's row has its own background and an arrow; while the board animates
// a rank change the row's content can move into the board's moving frame
// (SetParam), and "COPY" names the copy row that stands at the new rank.
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class InfoHeroDashboardPanel : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::GameObject> _infoPanel;
    Engine::Ref<Engine::Image> _panelhero;
    Engine::Ref<Engine::Image> _cupHero;
    Engine::Ref<Engine::Image> _arrow;  // optional
    Engine::Ref<Engine::LayoutElement> _layoutElement;
    Engine::SpritePtr _spritePanelHero;
    Engine::Color _colorPanelPlayer = Engine::Color::White();
    Engine::Ref<Engine::Text> _pointsText;       // optional
    Engine::Ref<Engine::Text> _nameText;         // optional
    Engine::Ref<Engine::Text> _numberDashboard;  // optional
    Engine::Ref<Engine::Text> _numberPositionAdd;
    bool _isRanking = false;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::AspectRatioFitter> _aspectRatioFillter;
    Engine::Ref<Engine::Image> _imgHero;
    Engine::Ref<Engine::Image> _circleHero;  // optional

    Engine::GameObject* InfoPanel() const { return _infoPanel.Get(); }
    int Points() const { return _points; }
    int Index() const { return _index; }

    void Init(const std::string& name, int points, int index, bool isPlayer,
              const std::string& playerLocalizedName);
    // Adds to the points and shows them.
    void SetPoints(int points);
    void SetPointsNew(int points);
    // Shows "-" or "+" and the count.
    void SetPositionAdd(int numberAdd, bool isDown);
    void SetNumberDashboard(int number);
    void SetLeague(const Engine::Color& circleColor, Engine::SpritePtr cupLeague);
    void SetImg(Engine::SpritePtr sprite);
    void HideArrow();
    void HideDashboard();
    void ShowDashboard();
    void DeletePanelInfo();
    // Moves the other row's content under this row; this row shows it from now on.
    void SetParam(InfoHeroDashboardPanel& infoHeroDashboardPanel);
    bool IsRanking() const { return _isRanking; }
    void SetName(const std::string& text) { _nameInfo = text; }
    const std::string& GetName() const { return _nameInfo; }
    // The row's size becomes the layout element's preferred size.
    void Resize();

private:
    void ShowPoints();

    int _points = 0;
    int _index = 0;
    std::string _nameInfo;
};
