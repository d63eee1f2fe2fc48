/*
 * Writes one board row's data into whichever widgets the row has; a missing widget is skipped, so
 * rows of different make share this code. Init sets the name, points and index, and later calls
 * change single parts. Points live in _points and reach the label through ShowPoints, so the
 * number stays right even without a label.
 */
#include "duels/InfoHeroDashboardPanel.h"

#include "engine/ui/RectTransform.h"

void InfoHeroDashboardPanel::Init(const std::string& name, int points, int index, bool isPlayer,
                                  const std::string& playerLocalizedName) {
    _points = points;
    // The name is kept even without a label: the board finds the player's row by it.
    _nameInfo = name;
    if (Engine::Text* label = _nameText.Get()) label->SetText(isPlayer ? playerLocalizedName : name);
    ShowPoints();
    if (isPlayer) {
        if (Engine::Image* background = _panelhero.Get()) {
            if (_spritePanelHero) background->SetSprite(_spritePanelHero);
            background->SetColor(_colorPanelPlayer);
        }
    }
    if (Engine::Image* arrow = _arrow.Get()) arrow->GetGameObject().SetActive(isPlayer);
    _index = index;
}

// The argument is a difference: a row at 40 given 5 shows 45, while SetPointsNew(5) shows 5.
void InfoHeroDashboardPanel::SetPoints(int points) {
    _points += points;
    ShowPoints();
}

void InfoHeroDashboardPanel::SetPointsNew(int points) {
    _points = points;
    ShowPoints();
}

void InfoHeroDashboardPanel::SetPositionAdd(int numberAdd, bool isDown) {
    Engine::Text* label = _numberPositionAdd.Get();
    if (!label) return;
    // The sign comes from isDown alone, so numberAdd is expected without one: 3 and true give
    // "-3".
    label->SetText((isDown ? "-" : "+") + std::to_string(numberAdd));
    label->GetGameObject().SetActive(true);
}

void InfoHeroDashboardPanel::SetNumberDashboard(int number) {
    if (Engine::Text* label = _numberDashboard.Get()) label->SetText("#" + std::to_string(number));
}

void InfoHeroDashboardPanel::SetLeague(const Engine::Color& circleColor, Engine::SpritePtr cupLeague) {
    if (Engine::Image* circle = _circleHero.Get()) circle->SetColor(circleColor);
    if (Engine::Image* cup = _cupHero.Get()) cup->SetSprite(std::move(cupLeague));
}

// Does nothing unless fitter, portrait and sprite are all there and the row is not being
// destroyed.
void InfoHeroDashboardPanel::SetImg(Engine::SpritePtr sprite) {
    Engine::AspectRatioFitter* fitter = _aspectRatioFillter.Get();
    Engine::Image* portrait = _imgHero.Get();
    if (!fitter || !portrait || !sprite || IsDestroyPending()) return;
    const Engine::Rect& rect = sprite->GetRect();
    // A 200 x 100 sprite gives 2. A flat rectangle keeps the former ratio, which avoids dividing
    // by zero.
    if (rect.Height() > 0.0f) fitter->SetAspectRatio(rect.Width() / rect.Height());
    portrait->SetSprite(std::move(sprite));
}

void InfoHeroDashboardPanel::HideArrow() {
    if (Engine::Image* arrow = _arrow.Get()) arrow->GetGameObject().SetActive(false);
}

// Only the alpha changes; the object stays active, so the row can still be updated while hidden.
void InfoHeroDashboardPanel::HideDashboard() {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
}

void InfoHeroDashboardPanel::ShowDashboard() {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
}

// The reference is cleared at once, so later calls no longer reach the destroyed content.
void InfoHeroDashboardPanel::DeletePanelInfo() {
    if (Engine::GameObject* content = _infoPanel.Get()) Engine::Object::Destroy(content);
    _infoPanel = nullptr;
}

// The other row keeps its own reference to the moved content, so DeletePanelInfo on either row
// destroys it for both. Content this row held before is let go, not destroyed.
void InfoHeroDashboardPanel::SetParam(InfoHeroDashboardPanel& infoHeroDashboardPanel) {
    Engine::GameObject* content = infoHeroDashboardPanel._infoPanel.Get();
    if (!content) return;
    content->GetTransform().SetParent(&GetGameObject().GetTransform(), false);
    _infoPanel = content;
}

// Needs both the layout element and a RectTransform; otherwise the size stays as it was.
void InfoHeroDashboardPanel::Resize() {
    const Engine::LayoutElement* layout = _layoutElement.Get();
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    if (layout && rect) rect->SetSizeDelta({layout->PreferredWidth(), layout->PreferredHeight()});
}

void InfoHeroDashboardPanel::ShowPoints() {
    if (Engine::Text* label = _pointsText.Get()) label->SetText(std::to_string(_points));
}
