#pragma once
// The store screen (PanelId Store) as a template the panel stack creates on
// demand: the row of pages in a snapping scroll view with its arrows and
// dots, the open-item roulette button, the coin button and the close button;
// and the templates of one page, one skin cell and one page dot.
namespace Jolvo::Scenes {

constexpr const char* STORE_PANEL_TEMPLATE = "UI/StorePanel";
constexpr const char* STORE_PAGE_TEMPLATE = "UI/StorePage";
constexpr const char* STORE_CELL_TEMPLATE = "UI/StoreCell";
constexpr const char* STORE_PAGE_DOT_TEMPLATE = "UI/StorePageDot";
constexpr const char* STORE_PANEL_SETTINGS = "Scenes/StorePanel";
// The page kind of the shipped pages, whose decoration is the open-item button.
constexpr const char* STORE_SKIN_PAGE_KIND = "Skins";

void RegisterStorePanelTemplates();

}  // namespace Jolvo::Scenes
