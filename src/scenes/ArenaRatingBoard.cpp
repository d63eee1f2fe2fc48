/*
 * Assembles the arena league board from code: a title, a masked column of rows and a separate
 * frame for the player's row. BuildRow makes both kinds of row, the league markers that are added
 * here directly and the hero rows that come from a registered template. The builder's main work is
 * filling the panel's fields with the objects it creates, so that the panel can drive them later.
 */
#include "scenes/ArenaRatingBoard.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Templates.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;

// Shared by the row root, its layout element, its background and the player's frame, so they all
// keep the same outline.
constexpr Engine::Vector2 ROW_SIZE{860.0f, 150.0f};
constexpr const char* ARENA_CONFIG = "Settings/ArenaConfig";
constexpr const char* NAME_CONFIG = "Settings/NameEnemy";

// Raycasts are switched off so that these pictures do not catch pointer input meant for what lies
// beneath them.
Engine::Image& AddImage(GameObject& parent, const char* name, Engine::Vector2 position,
                        Engine::Vector2 size) {
    auto& image = Place(parent, name, position, size)->AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    return image;
}

// A row's frame: its size, fade and visible content. A league marker shows its
// title and lower bound; a hero row its number, portrait, name, points, league
// and the rank change.
InfoHeroDashboardPanel& BuildRow(GameObject& root, bool isRanking) {
    Rect(root).SetSizeDelta(ROW_SIZE);
    auto& row = root.AddComponent<InfoHeroDashboardPanel>();
    row._isRanking = isRanking;
    // The preferred size repeats the rect's size, so a layout group that asks for it gets the same
    // 860 by 150.
    auto& layout = root.AddComponent<Engine::LayoutElement>();
    layout.SetPreferredWidth(ROW_SIZE.x);
    layout.SetPreferredHeight(ROW_SIZE.y);
    row._layoutElement = &layout;
    row._canvasGroup = &root.AddComponent<Engine::CanvasGroup>();
    GameObject* info = Place(root, "Info", {0.0f, 0.0f}, ROW_SIZE);
    row._infoPanel = info;
    row._panelhero = &AddImage(*info, "Background", {0.0f, 0.0f}, ROW_SIZE);
    row._nameText = &Label(*info, "Name", {-40.0f, 20.0f});
    row._pointsText = &Label(*info, "Points", {280.0f, 20.0f});
    row._cupHero = &AddImage(*info, "Cup", {360.0f, 0.0f}, {90.0f, 90.0f});
    // A league marker is complete here; the hero fields below keep the component's defaults.
    if (isRanking) return row;
    row._spritePanelHero = Engine::Sprite::Create("ArenaRowPlayer", Engine::Rect(0, 0, 860, 150));
    row._colorPanelPlayer = Engine::Color(1.0f, 0.85f, 0.35f, 1.0f);
    row._numberDashboard = &Label(*info, "Number", {-360.0f, 0.0f});
    auto& portrait = AddImage(*info, "Portrait", {-240.0f, 0.0f}, {120.0f, 120.0f});
    row._imgHero = &portrait;
    row._aspectRatioFillter = &portrait.GetGameObject().AddComponent<Engine::AspectRatioFitter>();
    row._circleHero = &AddImage(*info, "Circle", {-240.0f, -50.0f}, {40.0f, 40.0f});
    row._arrow = &AddImage(*info, "Arrow", {-420.0f, 0.0f}, {40.0f, 60.0f});
    // The arrow, like the position text below, starts inactive, so a new row shows no rank change.
    row._arrow->GetGameObject().SetActive(false);
    auto& added = Label(*info, "PositionAdd", {120.0f, -40.0f});
    added.GetGameObject().SetActive(false);
    row._numberPositionAdd = &added;
    return row;
}

// The root is created with a RectTransform because BuildRow begins by setting its rect size.
GameObject* BuildRowTemplate(Engine::Scene& scene) {
    auto* root = GameObject::CreateWith<Engine::RectTransform>("ArenaRatingRow", &scene);
    BuildRow(*root, false);
    return root;
}

}  // namespace

ArenaRatingPanel& BuildArenaRatingBoard(GameObject& parent) {
    auto* board = Place(parent, "ArenaRating", {0.0f, -100.0f}, {900.0f, 1200.0f});
    auto& rating = board->AddComponent<ArenaRatingPanel>();
    // This reference must be set before ArenaConfig() is called further down, where the number of
    // leagues decides how many markers are made.
    rating._arenaConfig.SetReference(Engine::AssetReference(ARENA_CONFIG));
    rating._nameConfig.SetReference(Engine::AssetReference(NAME_CONFIG));
    rating._skinsSettings = PlayerCharactersAllSkinsSettings::Load();
    rating._loadPortraits = true;
    // Just the address is stored, so RegisterArenaRatingTemplates has to run before rows are
    // created from it.
    rating._pfArenaRaiting = ARENA_RATING_ROW_TEMPLATE;
    rating._playerLocalizedName = Engine::LocalizedString("You");
    rating._coloringPlayerLeague = Engine::Color(1.0f, 0.85f, 0.35f, 1.0f);

    GameObject* title = Place(*board, "Title", {0.0f, 520.0f}, {900.0f, 160.0f});
    rating._imgTitle = &title->AddComponent<Engine::Image>();
    rating._imgCupTitle = &AddImage(*title, "Cup", {-330.0f, 0.0f}, {140.0f, 140.0f});
    rating._imgCupLineTitle = &AddImage(*title, "CupLine", {0.0f, -70.0f}, {900.0f, 12.0f});
    rating._leagueTitle = &Label(*title, "LeagueTitle", {60.0f, 0.0f});

    // Six rows with their gaps take 6 * 150 + 5 * 20 = 1000 units and fit in the 1040 of the
    // viewport; a seventh needs 1170 and is cut off by the mask until scrolled to.
    GameObject* view = Place(*board, "Viewport", {0.0f, -80.0f}, {900.0f, 1040.0f});
    view->AddComponent<Engine::RectMask2D>();
    GameObject* content = Place(*view, "Content", {0.0f, 0.0f}, {ROW_SIZE.x, 0.0f});
    // Anchors and pivot sit at the top centre, so the column, which starts with no height, grows
    // downwards from the viewport's upper edge.
    Rect(*content).SetAnchorMin({0.5f, 1.0f});
    Rect(*content).SetAnchorMax({0.5f, 1.0f});
    Rect(*content).SetPivot({0.5f, 1.0f});
    auto& column = content->AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(20.0f);
    // The group only positions the rows and leaves their heights alone: with 150 units each and a
    // spacing of 20, row tops lie 170 apart.
    column.SetChildControlHeight(false);
    column.SetChildForceExpandHeight(false);
    rating._content = &Rect(*content);
    const size_t leagues = rating.ArenaConfig().GlobalRatings().size();
    // Markers are stored in creation order, one per configured rating, so index i in the list
    // belongs to league i; without leagues the list stays empty.
    for (size_t i = 0; i < leagues; ++i) {
        GameObject* marker = CreateUI("League", content->GetTransform());
        rating._infoLeague.push_back(&BuildRow(*marker, true));
    }

    // The frame is a child of the board and not of the scrolled content, so the mask does not clip
    // it and scrolling does not carry it along.
    GameObject* frame = Place(*board, "AnchorRaiting", {0.0f, 0.0f}, ROW_SIZE);
    frame->AddComponent<Engine::Animator>().SetRuntimeAnimatorController(
        TriggersController("ArenaAnchorRaiting", {"Up", "Down"}));
    rating._arenaAnchorRaiting = &Rect(*frame);
    // It shows nothing of its own: a rank change moves the player's row content into it.
    GameObject* frameRow = CreateUI("PlayerRow", frame->GetTransform());
    // Only the info panel is set on this row, as an empty holder for the content moved in later;
    // its text and image fields are left unset.
    auto& frameInfo = frameRow->AddComponent<InfoHeroDashboardPanel>();
    frameInfo._infoPanel = CreateUI("Info", frameRow->GetTransform());
    rating._infoHeroDashboardPanel = &frameInfo;
    return rating;
}

// Registers the builder function, so a new hero row is assembled each time the template is used.
void RegisterArenaRatingTemplates() {
    Engine::Templates::Register(ARENA_RATING_ROW_TEMPLATE, BuildRowTemplate);
}

}  // namespace Jolvo::Scenes
