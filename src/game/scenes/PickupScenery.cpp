#include "game/scenes/PickupScenery.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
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
using Pickup = PropArt::Pickup;

constexpr Rgba kTile = Rgba::Hex(0x1c2438, 255);
constexpr float kTop = 330;  // of the tab's container in the garage panel
constexpr float kRowHeight = 256, kRowStep = 276;

// A pickup's row and panel, and the fields of the pickup tab they fill. Double coins has no stepped
// bar.
struct PickupLook {
  const char* name;  // as the description panels know it
  const char* title;
  void (GaragePickups::*upgrade)();  // the buy button's handler
  Rgba color;
  std::shared_ptr<engine::Sprite> (*badge)();
  const char* description;
  MenuRefs::ObjectRef GaragePickups::*button;
  MenuRefs::TextRef GaragePickups::*price;
  MenuRefs::TextRef GaragePickups::*level;
  MenuRefs::ImageRef GaragePickups::*fill;
  MenuRefs::ObjectRef PickupDescriptions::*panel;
};

const PickupLook kPickups[] = {
    {"Boost", "BOOST", &GaragePickups::UpgradeBoostPickup, Rgba::Hex(0xff8a10),
     [] { return SpriteLibrary::Pickup(Pickup::kBoost); },
     "A shield that ploughs through traffic. At level 1 it lasts 2 seconds, and every level adds "
     "one more.",
     &GaragePickups::BoostPickupUpgradeBtn, &GaragePickups::BoostPickupUpgradeBtnText,
     &GaragePickups::BoostPickupUpgradeLevelText, &GaragePickups::BoostPickupLevelFillImage,
     &PickupDescriptions::BoostDescriptionPanel},
    {"Magnet", "MAGNET", &GaragePickups::UpgradeMagnetPickup, Rgba::Hex(0xe8303a),
     [] { return SpriteLibrary::Pickup(Pickup::kMagnet); },
     "Pulls coins and pickups to your car. At level 1 it lasts 4 seconds, and every level adds "
     "one more.",
     &GaragePickups::MagnetPickupUpgradeBtn, &GaragePickups::MagnetPickupUpgradeBtnText,
     &GaragePickups::MagnetPickupUpgradeLevelText, &GaragePickups::MagnetPickupLevelFillImage,
     &PickupDescriptions::MagnetDescriptionPanel},
    {"DoubleBullets", "DOUBLE BULLETS", &GaragePickups::UpgradeDoubleBulletsPickup,
     Rgba::Hex(0x9a3ee0), [] { return SpriteLibrary::Pickup(Pickup::kDoubleBullet); },
     "Every volley fires twice the bullets. At level 1 it lasts 4 seconds, and every level adds "
     "one more.",
     &GaragePickups::DoubleBulletsPickupUpgradeBtn,
     &GaragePickups::DoubleBulletsPickupUpgradeBtnText,
     &GaragePickups::DoubleBulletsPickupUpgradeLevelText,
     &GaragePickups::DoubleBulletsPickupLevelFillImage,
     &PickupDescriptions::DoubleBulletsDescriptionPanel},
    {"TwoX", "2X SCORE", &GaragePickups::UpgradeTwoXPickup, Rgba::Hex(0x2fbf4a),
     // The run's 2X pickup wears this badge.
     [] { return SpriteLibrary::Pickup(Pickup::kDoubleCoins); },
     "Every kill scores double. At level 1 it lasts 4 seconds, and every level adds one more.",
     &GaragePickups::TwoXPickupUpgradeBtn, &GaragePickups::TwoXPickupUpgradeBtnText,
     &GaragePickups::TwoXPickupUpgradeLevelText, &GaragePickups::TwoXPickupLevelFillImage,
     &PickupDescriptions::TwoXDescriptionPanel},
    {"DoubleCoins", "DOUBLE COINS", &GaragePickups::UpgradeDoubleCoinsPickup, UI::kAccent,
     &SpriteLibrary::Coin,
     "Every coin you collect counts twice, in every run from now on. Bought once, yours for "
     "good.",
     &GaragePickups::DoubleCoinsPickupUpgradeBtn, &GaragePickups::DoubleCoinsPickupUpgradeBtnText,
     &GaragePickups::DoubleCoinsPickupUpgradeLevelText, nullptr,
     &PickupDescriptions::DoubleCoinsDescriptionPanel},
};

// The pickup's badge; a click on it tells what the pickup does.
void InfoBadge(GameObject* row, const PickupLook& look, MainUi& ui) {
  const std::string name = look.name;
  GameObject* badge = UI::Node(row, name + "InfoBtn", {24, 38, 180, 180});
  // The coin has no badge's glow around it, so it is drawn smaller.
  const float inset = look.fill ? 0 : 16;
  UI::Picture(badge, name + "Badge", {inset, inset, 180 - 2 * inset, 180 - 2 * inset},
              look.badge());
  if (!look.fill) {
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
  const std::string name = look.name;
  constexpr SDL_FRect kRect{720, 64, 250, 128};
  UI::Label(row, name + "Done", kRect, done, 48, UI::kGo);
  GameObject* button =
      &UI::Panel(row, name + "PickupUpgradeBtn", kRect, UI::kAccent, kRect.h / 2)->gameObject();
  button->AddComponent<engine::Button>()->AddListener(ui.pickups, look.upgrade);
  UI::Picture(button, name + "PickupUpgradeCoin", {14, 29, 70, 70}, SpriteLibrary::Coin());
  Text* price = UI::Label(button, name + "PickupUpgradeBtnText", {90, 0, 152, kRect.h}, "", 48,
                          UI::kInk, Text::HAlign::kLeft);
  price->shadowColor = Rgba{};
  ui.pickups->*look.button = button;
  ui.pickups->*look.price = price;
}

GameObject* Row(GameObject* container, int index, const PickupLook& look, MainUi& ui) {
  const std::string name = look.name;
  GameObject* row =
      &UI::Panel(container, name + "Row", {40, kRowStep * index, 1000, kRowHeight}, kTile, 36)
           ->gameObject();
  InfoBadge(row, look, ui);
  UI::Label(row, name + "Title", {230, 26, 480, 72}, look.title, 46, UI::kWhite,
            Text::HAlign::kLeft);
  ui.pickups->*look.level = UI::Label(row, name + "PickupUpgradeLevelText", {230, 98, 480, 60}, "",
                                      40, UI::kAccent, Text::HAlign::kLeft);
  return row;
}

// Two halves: the first is had from the start, the second once bought.
void DoubleCoinsBar(GameObject* row, const PickupLook& look, MainUi& ui) {
  constexpr SDL_FRect kRect{230, 178, 460, 44};
  GameObject* track =
      &UI::Panel(row, "DoubleCoinsBar", kRect, UI::kTrack, kRect.h / 2)->gameObject();
  const float h = kRect.h - 10, half = (kRect.w - 10) / 2;
  UI::Panel(track, "DoubleCoinsFillFirstImage", {5, 5, half - 3, h}, look.color, h / 2);
  GameObject* second = &UI::Panel(track, "DoubleCoinsFillSecondImage",
                                  {5 + half + 3, 5, half - 3, h}, look.color, h / 2)
                            ->gameObject();
  second->SetActive(false);
  ui.pickups->DoubleCoinsFillSecondImage = second;
}

void DescriptionPanel(GameObject* container, const PickupLook& look, MainUi& ui) {
  const std::string name = look.name;
  GameObject* panel = UI::Overlay(container, name + "DecriptionPanel");
  // The shade covers the whole screen, from above the container.
  panel->GetComponent<engine::RectTransform>()->SetRect(0, -kTop, 1080, 1920);
  GameObject* card = UI::Card(panel, name + "DecriptionCard", {110, 540, 860, 840});
  UI::Picture(card, name + "DecriptionBadge", {330, 40, 200, 200}, look.badge());
  UI::Label(card, name + "DecriptionTitle", {0, 250, 860, 100}, look.title, 68, UI::kAccent);
  UI::Label(card, name + "DecriptionText", {70, 360, 720, 280}, look.description, 42, UI::kWhite);
  UI::TextButton(card, menu::ClosePickupsDecriptionPanel, {230, 680, 400, 120}, "OK", UI::kAccent,
                 {ui.pickupDescriptions, &PickupDescriptions::ClosePickupDescription, name});
  UI::Focus(panel, menu::ClosePickupsDecriptionPanel, menu::ClosePickupsDecriptionPanel);
  UI::PopOnShow(card, 0.85f);
  ui.pickupDescriptions->*look.panel = panel;
}

}  // namespace

void PickupScenery::Build(GameObject* garagePanel, MainUi& ui) {
  GameObject* container = UI::Node(garagePanel, "UpgradePickupsContainer", {0, kTop, 1080, 1440});
  int index = 0;
  for (const PickupLook& look : kPickups) {
    GameObject* row = Row(container, index++, look, ui);
    if (look.fill) {
      ui.pickups->*look.fill = UI::FillBar(row, std::string(look.name) + "PickupLevelFillImage",
                                           {230, 178, 460, 44}, look.color, 10);
      BuyButton(row, look, "MAX", ui);
    } else {
      DoubleCoinsBar(row, look, ui);
      BuyButton(row, look, "OWNED", ui);
    }
  }
  // Made last, so that they are drawn over the rows.
  for (const PickupLook& look : kPickups) DescriptionPanel(container, look, ui);
  container->SetActive(false);
  ui.garage->UpgradePickupsContainer = container;
}

}  // namespace game
