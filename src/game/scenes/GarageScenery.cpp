// Builds the garage panel: its header of totals, the tabs, the car and drone showcases with their
// arrows and buy-or-select buttons, and the paint shop.

#include "game/scenes/GarageScenery.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMirror.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/enemies/EnemyVehicle.h"
#include "game/menu/Garage.h"
#include "game/menu/GarageCars.h"
#include "game/menu/GarageDrones.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuTotals.h"
#include "game/player/PlayerSliderMovement.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/UpgradeScenery.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Rgba;
using engine::Text;
using UI = UiFactory;

// Slightly see-through; shared by the stages, the drone figures and the paint shop so that they
// match.
constexpr Rgba kStage = Rgba::Hex(0x141b2c, 235);
constexpr Rgba kTabOff = Rgba::Hex(0x1c2438, 255);

// Indexed by car number minus one. The array is sized by kCarCount, so a higher count without new
// names would leave null entries, which the std::string built from them in BuildCars and CarNames
// cannot take. The drone names follow the same rule.
const char* const kCarNames[GarageCars::kCarCount] = {"MUSCLE CAR",   "SPORTS COUPE", "GUN PICKUP",
                                                      "ARMOURED SUV", "DUNE BUGGY",   "RALLY CAR",
                                                      "HOT ROD",      "HOVER RACER"};
const char* const kDroneNames[GarageDrones::kDroneCount] = {"SPARROW", "HORNET", "WASP",  "KESTREL",
                                                            "FALCON",  "RAPTOR", "TALON", "VIPER",
                                                            "PHANTOM", "TITAN"};
const char* const kPaintNames[4] = {"RED", "BLUE", "ORANGE", "CAMO"};

// [SECTION] Frame

// A total in a pill, with its icon.
Text* Total(GameObject* parent, const std::string& name, SDL_FRect rect,
            std::shared_ptr<engine::Sprite> icon) {
  // A corner radius of half the height gives the pill round ends. The inner rects assume a height
  // of 100, where the icon of 76 has 12 above and below; the label starts at 96 and stops 10 short
  // of the right edge, so a pill of 260 leaves 154 for the number.
  engine::Image* pill = UI::Panel(parent, name + "Pill", rect, UI::kPanel, rect.h / 2);
  UI::Picture(&pill->gameObject(), name + "Icon", {12, 12, 76, 76}, std::move(icon));
  return UI::Label(&pill->gameObject(), name, {96, 0, rect.w - 106, rect.h}, "0", 46, UI::kWhite,
                   Text::HAlign::kLeft);
}

void BuildHeader(GameObject* panel, MainUi& ui) {
  UI::IconButton(panel, menu::DoneUpgrade, {30, 46, 110, 110},
                 SpriteLibrary::Icon(PropArt::Icon::kHome), {ui.garage, &Garage::DoneUpgrade});
  UI::Label(panel, "GarageTitle", {160, 46, 420, 110}, "GARAGE", 72, UI::kAccent,
            Text::HAlign::kLeft);
  // The coin text is handed to the totals as a field of its own, while the diamonds below merely
  // mirror a text the totals already have.
  ui.totals->UpgradeTotalCoins =
      Total(panel, "UpgradeTotalCoins", {570, 52, 260, 100}, SpriteLibrary::Coin());
  Text* diamonds = Total(panel, "GarageDiamonds", {846, 52, 204, 100}, SpriteLibrary::Diamond());
  // The source is read now, so diamondtext has to be set before the garage is built.
  diamonds->gameObject().AddComponent<engine::TextMirror>()->source = ui.totals->diamondtext;
}

// A tab: its plain and highlighted faces, and the button that selects it.
engine::Button* Tab(GameObject* panel, const char* handler, void (Garage::*onClick)(),
                    SDL_FRect rect, const char* label, MainUi::ObjectRef& on,
                    MainUi::ObjectRef& off, MainUi& ui) {
  // The handler's name also names the tab and, with a suffix, its parts. The caller's two
  // references receive the faces, and both are left showing here.
  GameObject* tab = UI::Node(panel, handler, rect);
  off = &UI::Panel(tab, std::string(handler) + "Off", {0, 0, rect.w, rect.h}, kTabOff, 30)
             ->gameObject();
  // Made after the plain face and with the same rect, so it covers that face whenever it is shown.
  // The label comes last to stay readable over either.
  on = &UI::Panel(tab, std::string(handler) + "On", {0, 0, rect.w, rect.h}, UI::kAccent, 30)
            ->gameObject();
  UI::Label(tab, std::string(handler) + "Label", {0, 0, rect.w, rect.h}, label, 46, UI::kWhite)
      ->outlineColor = Rgba::Hex(0x000000, 160);
  auto* button = tab->AddComponent<engine::Button>();
  button->AddListener(ui.garage, onClick);
  return button;
}

// [SECTION] Showcases

template <class Owner>
struct ShowcaseParts {
  // Items must point to at least count objects, all of them already made, as BuildShowcase hides
  // them through this pointer.
  MainUi::ObjectRef* items;
  int count;
  // This and the other references let BuildShowcase write straight into the owner's fields, which
  // leaves the caller nothing to copy back. They must outlive the call.
  MainUi::ObjectRef& previous;
  const char* previousName;
  MainUi::ObjectRef& next;
  const char* nextName;
  void (Owner::*step)(int);  // what the arrows call
  MainUi::ButtonRef& button;
  const char* buyName;  // the buy-or-select button's name, after its handler
  void (Owner::*buy)();
  MainUi::ObjectRef& priceImage;
  MainUi::ObjectRef& priceText;
  MainUi::ObjectRef& selectText;
  std::shared_ptr<engine::Sprite> currency;
};

// Arrows either side of a stage, the items on it (one shown at a time) and the button under it.
template <class Owner>
void BuildShowcase(GameObject* container, const ShowcaseParts<Owner>& parts, Owner& owner) {
  // The arrows share one method and differ only in the bound step, -1 here and 1 for the next one.
  // Both stand 60 from the edge of the 1080 wide container.
  parts.previous =
      UI::IconButton(container, parts.previousName, {60, 320, 120, 120},
                     SpriteLibrary::Icon(PropArt::Icon::kPrevious), {&owner, parts.step, -1});
  parts.next = UI::IconButton(container, parts.nextName, {900, 320, 120, 120},
                              SpriteLibrary::Icon(PropArt::Icon::kNext), {&owner, parts.step, 1});
  // Every item starts hidden, so nothing stands on the stage until the owner shows one.
  for (int i = 0; i < parts.count; ++i) parts.items[i]->SetActive(false);

  engine::Image* face = UI::Panel(container, parts.buyName, {290, 790, 500, 130}, UI::kAccent, 65);
  GameObject* f = &face->gameObject();
  parts.button = f->AddComponent<engine::Button>();
  parts.button->AddListener(&owner, parts.buy);
  // The price with its icon and the word "Select" lie over the same face and are all left active.
  // Their objects go to the owner separately so that it can show one or the other.
  parts.priceImage =
      &UI::Picture(f, std::string(parts.buyName) + "PriceIcon", {80, 25, 80, 80}, parts.currency)
           ->gameObject();
  Text* price = UI::Label(f, std::string(parts.buyName) + "Price", {170, 0, 280, 130}, "", 60,
                          UI::kInk, Text::HAlign::kLeft);
  Text* select =
      UI::Label(f, std::string(parts.buyName) + "Select", {0, 0, 500, 130}, "Select", 60, UI::kInk);
  price->shadowColor = select->shadowColor = Rgba{};
  parts.priceText = &price->gameObject();
  parts.selectText = &select->gameObject();
}

// The backdrop the items stand on, made before them so that it is drawn under them.
GameObject* Stage(GameObject* panel, const char* name) {
  // Rects inside the container count from its top at 330: the stage ends at 760, the buy button
  // covers 790 to 920, and what lies beneath starts at 950.
  GameObject* container = UI::Node(panel, name, {0, 330, 1080, 1440});
  UI::Panel(container, std::string(name) + "Stage", {40, 0, 1000, 760}, kStage, 40);
  return container;
}

// An item on a stage: its picture, name and a line about it.
GameObject* StageItem(GameObject* container, const std::string& name, const std::string& title,
                      const std::string& line, std::shared_ptr<engine::Sprite> picture,
                      SDL_FRect pictureRect) {
  // Has the same rect as the stage panel, so positions within an item are positions on the stage.
  // The children take the item's name plus a suffix, and BuildCars relies on the "Picture" one.
  GameObject* item = UI::Node(container, name, {40, 0, 1000, 760});
  UI::Label(item, name + "Name", {0, 30, 1000, 90}, title, 56, UI::kWhite);
  UI::Label(item, name + "Line", {0, 650, 1000, 70}, line, 40, UI::kMuted);
  UI::Picture(item, name + "Picture", pictureRect, std::move(picture));
  return item;
}

void BuildCars(GameObject* panel, MainUi& ui) {
  GameObject* container = Stage(panel, "UpgradeCarContainer");
  for (int car = 1; car <= GarageCars::kCarCount; ++car) {
    const std::string name = "Car" + std::to_string(car);
    // Cars count from 1 but are stored from 0: car 1 goes to element 0 with the name "MUSCLE CAR",
    // and it alone gets the line about the first ride.
    ui.cars->Cars[car - 1] = StageItem(container, name, kCarNames[car - 1],
                                       car == 1 ? "Your first ride" : "Bought with diamonds",
                                       SpriteLibrary::PlayerCar(car, 1), {380, 130, 240, 480});
    // Looks the picture up by the name StageItem gave it, "Car1Picture" for car 1. The suffix has
    // to be the same in both places.
    ui.cars->CarPictures[car - 1] = ui.cars->Cars[car - 1]
                                        ->transform()
                                        .Find(name + "Picture")
                                        ->gameObject()
                                        .GetComponent<engine::Image>();
  }
  // The fields are filled by position, so their order must follow ShowcaseParts. UpCarButton is
  // the previous arrow and steps by -1, DownCarButton the next one and steps by 1. Cars are priced
  // in diamonds, drones in coins.
  BuildShowcase<GarageCars>(
      container,
      {ui.cars->Cars.data(), GarageCars::kCarCount, ui.cars->UpCarButton, "UpCarButton",
       ui.cars->DownCarButton, "DownCarButton", &GarageCars::CarUpDown, ui.cars->CarSelectButton,
       menu::PurchaseOrSelectCar, &GarageCars::PurchaseOrSelectCar, ui.cars->CarCoinImage,
       ui.cars->CarCoinTextObj, ui.cars->CarSelectTextObj, SpriteLibrary::Diamond()},
      *ui.cars);
  // BuildUpgradeList and BuildPaintShop are given this field as their parent, so they can run only
  // after this.
  ui.garage->UpgradeCarContainer = container;
}

// A figure of the drone on show: its name, a bar against the best drone's and the number.
void StatRow(GameObject* card, const std::string& name, float y, const char* caption, float value,
             float best, const std::string& figure) {
  UI::Label(card, name + "Caption", {40, y, 320, 80}, caption, 44, UI::kMuted, Text::HAlign::kLeft);
  // The bar's share is value over best, so best must not be zero, and a value above it would give
  // more than a full bar. The best drone itself gets exactly 1.
  UI::FillBar(card, name, {380, y + 17, 420, 46}, UI::kAccent, int(best))->fillAmount =
      value / best;
  UI::Label(card, name + "Figure", {820, y, 140, 80}, figure, 48, UI::kWhite, Text::HAlign::kRight);
}

// Under the buy button, what the drone on show does in a run, against the best of them.
void DroneStats(GameObject* item, const std::string& name, int drone) {
  // The item lies over the stage; the card goes under the buy button, where the car tab has
  // its upgrades.
  GameObject* card =
      &UI::Panel(item, name + "Stats", {0, 950, 1000, 480}, kStage, 40)->gameObject();
  // The last drone serves as the yardstick, which holds only while no earlier one does more
  // damage.
  const float damage = EnemyVehicle::DroneDamage(drone);
  const float best = EnemyVehicle::DroneDamage(GarageDrones::kDroneCount);
  // Shots a second are the inverse of the interval between them. The figures shown are cut to
  // whole numbers, not rounded: an interval of 0.3 would give 3.33 and read as 3.
  const float shots = 1.0f / PlayerSliderMovement::kDroneInterval;
  StatRow(card, name + "Damage", 40, "DAMAGE", damage, best, std::to_string(int(damage)));
  // Damage and best are both multiplied by the same rate, so this bar is as long as the damage bar
  // above; just the number differs.
  StatRow(card, name + "PerSecond", 150, "PER SECOND", damage * shots, best * shots,
          std::to_string(int(damage * shots)));
  UI::Label(card, name + "RateCaption", {40, 260, 320, 80}, "FIRE RATE", 44, UI::kMuted,
            Text::HAlign::kLeft);
  UI::Label(card, name + "Rate", {380, 260, 580, 80},
            std::to_string(int(shots)) + " shots a second", 44, UI::kWhite, Text::HAlign::kLeft);
  UI::Label(card, name + "Firing", {40, 370, 920, 70}, "Fires whenever you hold to fire", 40,
            UI::kMuted);
}

void BuildDrones(GameObject* panel, MainUi& ui) {
  GameObject* container = Stage(panel, "CodexContainer");
  for (int drone = 1; drone <= GarageDrones::kDroneCount; ++drone) {
    const std::string name = "Drone" + std::to_string(drone);
    GameObject* item = StageItem(container, name, kDroneNames[drone - 1], "Flies beside you",
                                 SpriteLibrary::Drone(drone), {300, 180, 400, 400});
    // The figures are children of the item, so they appear and vanish with the drone they
    // describe.
    DroneStats(item, name, drone);
    ui.drones->DroneUpgrades[drone - 1] = item;
  }
  // Runs after the loop because it hides the items through the array the loop fills.
  BuildShowcase<GarageDrones>(
      container,
      {ui.drones->DroneUpgrades.data(), GarageDrones::kDroneCount, ui.drones->UpDroneBtn,
       "UpDroneBtn", ui.drones->DownDroneBtn, "DownDroneBtn", &GarageDrones::DroneUpDown,
       ui.drones->DroneUpgradeOrSelectBtn, menu::PurchaseOrSelectDrone,
       &GarageDrones::PurchaseOrSelectDrone, ui.drones->DroneUpgradeBtnCoinImagObje,
       ui.drones->DroneUpgradeBtnCoinTextObj, ui.drones->DroneUpgradeBtnSelectTextObj,
       SpriteLibrary::Coin()},
      *ui.drones);
  ui.garage->CodexContainer = container;
}

// [SECTION] The upgrade list and the paint shop

void BuildUpgradeList(GameObject* container, MainUi& ui) {
  // The paint entry takes the bottom of the list, 370 to 480, which leaves the 370 above it free.
  GameObject* list = UI::Node(container, "Upgrades", {40, 950, 1000, 480});
  // Dark like the upgrade entries beside it.
  GameObject* paint =
      UI::OfferButton(list, menu::OnPaintClick, {0, 370, 1000, 110}, SpriteLibrary::PlayerCar(1, 2),
                      "PAINT JOB", kTabOff, {ui.cars, &GarageCars::OnPaintClick}, 44);
  // The entry's label is found by the handler's name plus "Label" and turned white, to be read on
  // the dark face chosen here.
  paint->transform()
      .Find(std::string(menu::OnPaintClick) + "Label")
      ->gameObject()
      .GetComponent<Text>()
      ->color = UI::kWhite;
  ui.garage->Upgrades = list;
}

void BuildPaintShop(GameObject* container, MainUi& ui) {
  // Lies on exactly the rect of the upgrade list, so the two would cover each other if both were
  // shown. That is why the shop is hidden at the end of this function.
  GameObject* shop =
      &UI::Panel(container, "SubMenuPaint", {40, 950, 1000, 480}, kStage, 40)->gameObject();
  // The garage puts the car on show in each paint into the pictures.
  ui.cars->CarImage = UI::Picture(shop, "CarImage", {12, 80, 112, 220}, nullptr);
  // Swatches wide enough for their names at a size that reads, clear of their edges.
  constexpr float kSwatch = 204;
  for (int paint = 1; paint <= 4; ++paint) {
    const std::string name = "Paint" + std::to_string(paint);
    // Swatches start at 132, 344, 556 and 768, with 8 between them. The last ends at 972 of the
    // shop's 1000, so a fifth would not fit at this width.
    const float x = 132.0f + 212 * (paint - 1);
    engine::Image* swatch = UI::Panel(shop, name, {x, 40, kSwatch, 300}, kTabOff, 24);
    GameObject* s = &swatch->gameObject();
    // Centred by halving what the swatch has left over: (204 - 100) / 2 puts the car at 52. The
    // sprite stays null until the garage supplies one for the car on show.
    ui.cars->PaintCars[paint - 1] =
        UI::Picture(s, name + "Car", {(kSwatch - 100) / 2, 16, 100, 190}, nullptr);
    UI::Label(s, name + "Name", {0, 208, kSwatch, 44}, kPaintNames[paint - 1], 40, UI::kMuted)
        ->bold = false;
    engine::Image* tick = UI::Picture(s, obj::Tick, {kSwatch - 55, 5, 50, 50},
                                      SpriteLibrary::Icon(PropArt::Icon::kCheck));
    // Switches off the image alone; the tick's object stays active.
    tick->SetEnabled(false);
    // The swatch's name, "Paint1" to "Paint4", is passed to the method to say which paint was
    // pressed, so a rename here changes what it receives.
    s->AddComponent<engine::Button>()->AddListener(ui.cars, &GarageCars::UpgradeOrSelectPaint,
                                                   name);
    ui.cars->Paints[paint - 1] = s;
    if (paint >= 2) {
      // The first paint has no price label, so this array runs one behind: paint 2 fills element 0
      // with the price at index 1, and paint 4 fills element 2 with the price at index 3.
      ui.cars->PaintTexts[paint - 2] =
          &UI::Label(s, name + "Price", {0, 252, kSwatch, 44},
                     std::to_string(GarageCars::kPaintPrices[paint - 1]), 40, UI::kAccent)
               ->gameObject();
    }
  }
  // The argument repeats the name the shop panel was created with, so the two must be changed
  // together.
  UI::TextButton(shop, menu::BackFromSubMenu, {393, 360, 400, 90}, "BACK", UI::kWhite,
                 {ui.garage, &Garage::BackFromSubMenu, std::string("SubMenuPaint")}, 44);
  UI::Focus(shop, menu::BackFromSubMenu, menu::BackFromSubMenu);
  shop->SetActive(false);
  ui.cars->SubMenuPaint = shop;
}

}  // namespace

void GarageScenery::Build(GameObject* canvas, MainUi& ui) {
  // The menu's garage, cars, drones, totals and main panel must already be set in ui, since the
  // steps below write through them or build on them.
  GameObject* panel =
      &UI::Panel(canvas, "UpgradeCarPanel", {0, 0, 1080, 1920}, UI::kInk)->gameObject();
  BuildHeader(panel, ui);
  // Three tabs of 320 with gaps of 20 fill x 40 to 1040, the width of the stage below.
  ui.garage->UpgradeCarBtn =
      Tab(panel, menu::OnUpgradeCarClick, &Garage::OnUpgradeCarClick, {40, 190, 320, 110}, "CARS",
          ui.garage->upgradeCarOnImage, ui.garage->upgradeCarOffImage, ui);
  ui.garage->UpgradePickupsBtn =
      Tab(panel, menu::OnUpgradePickupClick, &Garage::OnUpgradePickupClick, {380, 190, 320, 110},
          "PICKUPS", ui.garage->pickupOnImage, ui.garage->pickupOffImage, ui);
  ui.garage->CodexBtn =
      Tab(panel, menu::OnUpgradeCodexClick, &Garage::OnUpgradeCodexClick, {720, 190, 320, 110},
          "DRONES", ui.garage->droneOnImage, ui.garage->droneOffImage, ui);
  // The order matters: BuildCars sets the container that the upgrade list and the paint shop are
  // built in, and BuildUpgradeList sets the list before UpgradeScenery runs.
  BuildCars(panel, ui);
  BuildUpgradeList(ui.garage->UpgradeCarContainer.get(), ui);
  UpgradeScenery::Build(panel, ui);
  BuildPaintShop(ui.garage->UpgradeCarContainer.get(), ui);
  BuildDrones(panel, ui);
  UI::Focus(panel, menu::PurchaseOrSelectCar, menu::DoneUpgrade);
  // This button sits on the main panel, not in the garage, so it can still be pressed while the
  // garage is hidden.
  ui.GarageBtn = UI::TextButton(ui.MainPanel.get(), menu::OnUpgradeCarPressed,
                                {MainUi::kGarageX, 1305, 410, 120}, "GARAGE", UI::kWhite,
                                {ui.garage, &Garage::OnUpgradeCarPressed}, 56);
  // Hidden once everything is in place; the menu starts with the garage closed.
  panel->SetActive(false);
  ui.garage->UpgradeCarPanel = panel;
}

// Copies the table into strings, so the caller's list is its own to change.
std::vector<std::string> GarageScenery::CarNames() {
  return {std::begin(kCarNames), std::end(kCarNames)};
}

}  // namespace game
