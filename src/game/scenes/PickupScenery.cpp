// Builds the garage's pickups tab from the pickups' table: a row per pickup with its level, bar and
// buy button, and each pickup's description panel.

#include "game/scenes/PickupScenery.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/core/PickupTable.h"
#include "game/menu/Garage.h"
#include "game/menu/GaragePickups.h"
#include "game/menu/MainUi.h"
#include "game/menu/PickupDescriptions.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Rgba;
using engine::Text;
using UI = UiFactory;

constexpr Rgba kTile = Rgba::Hex(0x1c2438, 255);
// Children are placed relative to the container, so a description panel must move up by this same
// amount to start at the top of the screen: 330 - 330 = 0.
constexpr float kTop = 330;  // of the tab's container in the garage panel
// The step leaves a gap of 20 between rows. With five rows the last one starts at 4 * 276 = 1104
// and ends at 1360, inside the container's 1440.
constexpr float kRowHeight = 256, kRowStep = 276;

// The fields of the pickup tab a pickup's row and panel fill. Double coins has no stepped bar.
struct RowFields {
  const char* stored;                // the pickup's row in PickupTable
  void (GaragePickups::*upgrade)();  // the buy button's handler
  MenuRefs::ObjectRef GaragePickups::*button;
  MenuRefs::TextRef GaragePickups::*price;
  MenuRefs::TextRef GaragePickups::*level;
  MenuRefs::ImageRef GaragePickups::*fill;
  MenuRefs::ObjectRef PickupDescriptions::*panel;
};

const RowFields kFields[] = {
    {"Boost", &GaragePickups::UpgradeBoostPickup, &GaragePickups::BoostPickupUpgradeBtn,
     &GaragePickups::BoostPickupUpgradeBtnText, &GaragePickups::BoostPickupUpgradeLevelText,
     &GaragePickups::BoostPickupLevelFillImage, &PickupDescriptions::BoostDescriptionPanel},
    {"Magnet", &GaragePickups::UpgradeMagnetPickup, &GaragePickups::MagnetPickupUpgradeBtn,
     &GaragePickups::MagnetPickupUpgradeBtnText, &GaragePickups::MagnetPickupUpgradeLevelText,
     &GaragePickups::MagnetPickupLevelFillImage, &PickupDescriptions::MagnetDescriptionPanel},
    {"DoubleBullets", &GaragePickups::UpgradeDoubleBulletsPickup,
     &GaragePickups::DoubleBulletsPickupUpgradeBtn,
     &GaragePickups::DoubleBulletsPickupUpgradeBtnText,
     &GaragePickups::DoubleBulletsPickupUpgradeLevelText,
     &GaragePickups::DoubleBulletsPickupLevelFillImage,
     &PickupDescriptions::DoubleBulletsDescriptionPanel},
    {"TwoX", &GaragePickups::UpgradeTwoXPickup, &GaragePickups::TwoXPickupUpgradeBtn,
     &GaragePickups::TwoXPickupUpgradeBtnText, &GaragePickups::TwoXPickupUpgradeLevelText,
     &GaragePickups::TwoXPickupLevelFillImage, &PickupDescriptions::TwoXDescriptionPanel},
    {"DoubleCoins", &GaragePickups::UpgradeDoubleCoinsPickup,
     &GaragePickups::DoubleCoinsPickupUpgradeBtn, &GaragePickups::DoubleCoinsPickupUpgradeBtnText,
     &GaragePickups::DoubleCoinsPickupUpgradeLevelText, nullptr,
     &PickupDescriptions::DoubleCoinsDescriptionPanel},
};

// A row as the garage draws it: the pickup's table row and the fields it fills.
struct PickupLook {
  const PickupKind* kind;
  const RowFields* fields;
  const char* name() const { return kind->stored; }  // as the description panels know it
  std::shared_ptr<engine::Sprite> badge() const { return SpriteLibrary::Pickup(kind->badge); }
};

// The table's rows that have a place in the garage, top first.
std::vector<PickupLook> GarageRows() {
  std::vector<PickupLook> rows;
  for (const PickupKind& kind : PickupTable::All()) {
    if (kind.garageRow < 0) continue;
    for (const RowFields& fields : kFields) {
      if (std::string_view(fields.stored) == kind.stored) rows.push_back({&kind, &fields});
    }
  }
  std::sort(rows.begin(), rows.end(), [](const PickupLook& a, const PickupLook& b) {
    return a.kind->garageRow < b.kind->garageRow;
  });
  return rows;
}

// The pickup's badge; a click on it tells what the pickup does.
void InfoBadge(GameObject* row, const PickupLook& look, MainUi& ui) {
  const std::string name = look.name();
  GameObject* badge = UI::Node(row, name + "InfoBtn", {24, 38, 180, 180});
  // The coin has no badge's glow around it, so it is drawn smaller.
  const float inset = look.fields->fill ? 0 : 16;
  UI::Picture(badge, name + "Badge", {inset, inset, 180 - 2 * inset, 180 - 2 * inset},
              look.badge());
  if (!look.fields->fill) {
    UI::Label(badge, name + "Times", {58, 100, 120, 80}, "x2", 56, UI::kWhite)->outlineColor =
        Rgba::Hex(0x000000, 200);
  }
  GameObject* chip =
      &UI::Panel(badge, name + "InfoChip", {130, 0, 52, 52}, UI::kWhite, 26)->gameObject();
  UI::Label(chip, name + "InfoMark", {0, 0, 52, 52}, "?", 40, UI::kInk)->shadowColor = Rgba{};
  badge->AddComponent<engine::Button>()->AddListener(
      ui.pickupDescriptions, &PickupDescriptions::ShowPickupDescription, name);
}

// The buy button, over the word that shows once nothing is left to buy.
void BuyButton(GameObject* row, const PickupLook& look, const char* done, MainUi& ui) {
  const std::string name = look.name();
  constexpr SDL_FRect kRect{720, 64, 250, 128};
  UI::Label(row, name + "Done", kRect, done, 48, UI::kGo);
  GameObject* button =
      &UI::Panel(row, name + "PickupUpgradeBtn", kRect, UI::kAccent, kRect.h / 2)->gameObject();
  button->AddComponent<engine::Button>()->AddListener(ui.pickups, look.fields->upgrade);
  UI::Picture(button, name + "PickupUpgradeCoin", {14, 29, 70, 70}, SpriteLibrary::Coin());
  Text* price = UI::Label(button, name + "PickupUpgradeBtnText", {90, 0, 152, kRect.h}, "", 48,
                          UI::kInk, Text::HAlign::kLeft);
  price->shadowColor = Rgba{};
  ui.pickups->*look.fields->button = button;
  ui.pickups->*look.fields->price = price;
}

GameObject* Row(GameObject* container, const PickupLook& look, MainUi& ui) {
  const std::string name = look.name();
  GameObject* row = &UI::Panel(container, name + "Row",
                               {40, kRowStep * look.kind->garageRow, 1000, kRowHeight}, kTile, 36)
                         ->gameObject();
  InfoBadge(row, look, ui);
  UI::Label(row, name + "Title", {230, 26, 480, 72}, look.kind->title, 46, UI::kWhite,
            Text::HAlign::kLeft);
  ui.pickups->*look.fields->level =
      UI::Label(row, name + "PickupUpgradeLevelText", {230, 98, 480, 60}, "", 40, UI::kAccent,
                Text::HAlign::kLeft);
  return row;
}

// Two halves: the first is had from the start, the second once bought.
void DoubleCoinsBar(GameObject* row, const PickupLook& look, MainUi& ui) {
  constexpr SDL_FRect kRect{230, 178, 460, 44};
  GameObject* track =
      &UI::Panel(row, "DoubleCoinsBar", kRect, UI::kTrack, kRect.h / 2)->gameObject();
  const float h = kRect.h - 10, half = (kRect.w - 10) / 2;
  UI::Panel(track, "DoubleCoinsFillFirstImage", {5, 5, half - 3, h}, look.kind->color, h / 2);
  GameObject* second = &UI::Panel(track, "DoubleCoinsFillSecondImage",
                                  {5 + half + 3, 5, half - 3, h}, look.kind->color, h / 2)
                            ->gameObject();
  second->SetActive(false);
  ui.pickups->DoubleCoinsFillSecondImage = second;
}

void DescriptionPanel(GameObject* container, const PickupLook& look, MainUi& ui) {
  const std::string name = look.name();
  GameObject* panel = UI::Overlay(container, name + "DecriptionPanel");
  // The shade covers the whole screen, from above the container.
  panel->GetComponent<engine::RectTransform>()->SetRect(0, -kTop, 1080, 1920);
  GameObject* card = UI::Card(panel, name + "DecriptionCard", {110, 540, 860, 840});
  UI::Picture(card, name + "DecriptionBadge", {330, 40, 200, 200}, look.badge());
  UI::Label(card, name + "DecriptionTitle", {0, 250, 860, 100}, look.kind->title, 68, UI::kAccent);
  UI::Label(card, name + "DecriptionText", {70, 360, 720, 280}, look.kind->description, 42,
            UI::kWhite);
  UI::TextButton(card, menu::ClosePickupsDecriptionPanel, {230, 680, 400, 120}, "OK", UI::kAccent,
                 {ui.pickupDescriptions, &PickupDescriptions::ClosePickupDescription, name});
  UI::Focus(panel, menu::ClosePickupsDecriptionPanel, menu::ClosePickupsDecriptionPanel);
  UI::PopOnShow(card, 0.85f);
  ui.pickupDescriptions->*look.fields->panel = panel;
}

}  // namespace

void PickupScenery::Build(GameObject* garagePanel, MainUi& ui) {
  GameObject* container = UI::Node(garagePanel, "UpgradePickupsContainer", {0, kTop, 1080, 1440});
  const std::vector<PickupLook> rows = GarageRows();
  for (const PickupLook& look : rows) {
    GameObject* row = Row(container, look, ui);
    if (look.fields->fill) {
      ui.pickups->*look.fields->fill =
          UI::FillBar(row, std::string(look.name()) + "PickupLevelFillImage", {230, 178, 460, 44},
                      look.kind->color, 10);
      BuyButton(row, look, "MAX", ui);
    } else {
      DoubleCoinsBar(row, look, ui);
      BuyButton(row, look, "OWNED", ui);
    }
  }
  // Made last, so that they are drawn over the rows.
  for (const PickupLook& look : rows) DescriptionPanel(container, look, ui);
  container->SetActive(false);
  ui.garage->UpgradePickupsContainer = container;
}

}  // namespace game
