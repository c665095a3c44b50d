// Builds the garage's upgrade list, its weapon, armour and pickup sub-menus, and the gear shown on
// the garage's cars, all in one rect of the car container.

#include "game/scenes/UpgradeScenery.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/PropArt.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/menu/Garage.h"
#include "game/menu/GarageCars.h"
#include "game/menu/GarageUpgrades.h"
#include "game/menu/MainUi.h"
#include "game/scenes/PickupScenery.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Rgba;
using engine::Text;
using UI = UiFactory;

constexpr Rgba kStage = Rgba::Hex(0x141b2c, 245);
constexpr Rgba kTile = Rgba::Hex(0x1c2438, 255);
constexpr Rgba kWell = Rgba::Hex(0x0b0f1a, 200);
// The upgrade list and the sub-menus that replace it share one rect in the car container.
constexpr SDL_FRect kListRect{40, 950, 1000, 480};

// [SECTION] Gear on a car

// A car's gear as the run puts it on: offset from the car's middle and size, in world units
// (y up).
struct GearLook {
  std::shared_ptr<engine::Sprite> (*sprite)();
  float x, y, w, h;
};
constexpr GearLook kPistols{&SpriteLibrary::SidePistols, 0.0f, 0.42f, 1.9f, 1.2f};
constexpr GearLook kTopGun{&SpriteLibrary::TopGun, 0.0f, -0.1f, 0.7f, 1.3f};
constexpr GearLook kArmour{&SpriteLibrary::ArmourPlating, 0.0f, 0.0f, 1.8f, 3.3f};
// The size of a car's picture in world units.
constexpr float kCarWidth = 2.0f, kCarHeight = 3.9f;

// The gear over a car drawn to fit carRect, in the car picture's parent's space.
GameObject* Gear(GameObject* parent, const std::string& name, SDL_FRect carRect,
                 const GearLook& gear) {
  const float scale = std::min(carRect.w / kCarWidth, carRect.h / kCarHeight);
  const float x = carRect.x + carRect.w / 2 + gear.x * scale;
  const float y = carRect.y + carRect.h / 2 - gear.y * scale;
  const float w = gear.w * scale, h = gear.h * scale;
  return &UI::Picture(parent, name, {x - w / 2, y - h / 2, w, h}, gear.sprite())->gameObject();
}

// A car wearing the gear: the menu puts the car on show in it, in its paint.
void DressedCar(GameObject* parent, const std::string& name, SDL_FRect carRect,
                std::initializer_list<const GearLook*> gear, MainUi& ui) {
  ui.cars->DressedCars.push_back(
      UI::Picture(parent, name, carRect, SpriteLibrary::PlayerCar(1, 1)));
  for (const GearLook* look : gear) Gear(parent, name + "Gear", carRect, *look);
}

// Each garage car gets its side weapon and top gun, hidden until bought.
void DressGarageCars(MainUi& ui) {
  for (int car = 1; car <= GarageCars::kCarCount; ++car) {
    const std::string name = "Car" + std::to_string(car);
    engine::Transform* picture = ui.cars->Cars[car - 1]->transform().Find(name + "Picture");
    if (!picture) continue;
    GameObject* p = &picture->gameObject();
    const glm::vec2 size = p->GetComponent<engine::RectTransform>()->sizeDelta;
    const SDL_FRect rect{0, 0, size.x, size.y};
    ui.upgrades->SidePistolsObj[car - 1] = Gear(p, name + "SidePistols", rect, kPistols);
    ui.upgrades->TopMachineGunObj[car - 1] = Gear(p, name + "TopGun", rect, kTopGun);
    ui.upgrades->SidePistolsObj[car - 1]->SetActive(false);
    ui.upgrades->TopMachineGunObj[car - 1]->SetActive(false);
  }
}

// [SECTION] The main weapon's volleys

int VolleySize(int level) { return level <= 4 ? 1 : level <= 7 ? 2 : 3; }

// The bullet colours of the run: yellow at level 1, then blue, green and red in turn.
// One volley of the level's bullets side by side, centred on x.
void Volley(GameObject* parent, const std::string& name, float x, float y, float bulletHeight,
            int level) {
  const int count = VolleySize(level);
  const float w = bulletHeight * 0.45f, gap = w;
  for (int i = 0; i < count; ++i) {
    const float left = x + (i - (count - 1) / 2.0f) * gap - w / 2;
    UI::Picture(parent, name + std::to_string(i), {left, y, w, bulletHeight},
                SpriteLibrary::Bullet(PropArt::BulletForLevel(level)));
  }
}

// [SECTION] The upgrade list

struct EntryParts {
  GameObject* tile;
  engine::Image* fill;
};

// An entry: a well for its picture, its name and its bar; a click opens its sub-menu.
EntryParts Entry(GameObject* list, const char* handler, void (GarageUpgrades::*open)(),
                 SDL_FRect rect, const char* title, const char* fillName, int segments,
                 MainUi& ui) {
  const std::string name = handler;
  GameObject* tile = &UI::Panel(list, name, rect, kTile, 32)->gameObject();
  UI::Panel(tile, name + "Well", {14, 14, rect.h - 28, rect.h - 28}, kWell, 26);
  Text* label = UI::Label(tile, name + "Label", {rect.h, 24, rect.w - rect.h - 16, 66}, title, 40,
                          UI::kWhite, Text::HAlign::kLeft);
  label->wrap = false;
  label->bold = false;  // so that the longest name fits beside the well at a size that reads
  tile->AddComponent<engine::Button>()->AddListener(ui.upgrades, open);
  return {tile, UI::FillBar(tile, fillName, {rect.h, rect.h - 66, rect.w - rect.h - 24, 40},
                            UI::kAccent, segments)};
}

void BuildEntries(MainUi& ui) {
  GameObject* list = ui.garage->Upgrades.get();
  constexpr float kW = 490, kH = 170;
  constexpr SDL_FRect kPicture{26, 26, kH - 52, kH - 52};  // inside the well
  EntryParts weapon = Entry(list, menu::OnWeaponClick, &GarageUpgrades::OnWeaponClick,
                            {0, 0, kW, kH}, "MAIN WEAPON", "MainWeaponLevelFillImage", 10, ui);
  // A triple volley says "weapon" at a glance.
  Volley(weapon.tile, "OnWeaponClickBullet", kPicture.x + kPicture.w / 2, kPicture.y + 14, 90, 8);
  EntryParts armour = Entry(list, menu::OnArmorClick, &GarageUpgrades::OnArmorClick,
                            {510, 0, kW, kH}, "ARMOUR", "ArmorLevelFillImage", 10, ui);
  DressedCar(armour.tile, "OnArmorClickCar", kPicture, {&kArmour}, ui);
  EntryParts side = Entry(list, menu::OnSideWeaponClick, &GarageUpgrades::OnSideWeaponClick,
                          {0, 185, kW, kH}, "SIDE GUNS", "SideWeaponLevelFillImage", 1, ui);
  DressedCar(side.tile, "OnSideWeaponClickCar", kPicture, {&kPistols}, ui);
  EntryParts top = Entry(list, menu::OnTopGunClick, &GarageUpgrades::OnTopGunClick,
                         {510, 185, kW, kH}, "TOP GUN", "TopGunLevelFillImage", 1, ui);
  DressedCar(top.tile, "OnTopGunClickCar", kPicture, {&kTopGun}, ui);
  ui.upgrades->MainWeaponLevelFillImage = weapon.fill;
  ui.upgrades->ArmorLevelFillImage = armour.fill;
  ui.upgrades->SideWeaponLevelFillImage = side.fill;
  ui.upgrades->TopGunLevelFillImage = top.fill;
}

// [SECTION] Sub-menus

struct SubMenuParts {
  GameObject* menu;
  GameObject* frame;  // where its picture goes
  engine::Image* fill;
  Text* price;
};

// A sub-menu over the list: picture, title, a line about the upgrade, its bar, the buy button
// with its price and the way back.
SubMenuParts SubMenu(GameObject* container, const char* name, const char* backArg,
                     const char* title, const char* caption, const char* buy,
                     void (GarageUpgrades::*onBuy)(), const std::string& fillName, int segments,
                     MainUi& ui) {
  GameObject* menu = &UI::Panel(container, name, kListRect, kStage, 40)->gameObject();
  const std::string n = name;
  GameObject* frame = &UI::Panel(menu, n + "Frame", {30, 30, 300, 420}, kTile, 28)->gameObject();
  UI::Label(menu, n + "Title", {370, 30, 600, 80}, title, 56, UI::kAccent, Text::HAlign::kLeft);
  if (caption) {
    UI::Label(menu, n + "Caption", {370, 110, 600, 100}, caption, 40, UI::kWhite,
              Text::HAlign::kLeft);
  }
  engine::Image* fill = UI::FillBar(menu, fillName, {370, 228, 600, 46}, UI::kAccent, segments);
  GameObject* button = &UI::Panel(menu, buy, {370, 310, 340, 130}, UI::kAccent, 65)->gameObject();
  button->AddComponent<engine::Button>()->AddListener(ui.upgrades, onBuy);
  UI::Picture(button, std::string(buy) + "Coin", {36, 30, 70, 70}, SpriteLibrary::Coin());
  Text* price = UI::Label(button, std::string(buy) + "Price", {116, 0, 210, 130}, "", 56, UI::kInk,
                          Text::HAlign::kLeft);
  price->shadowColor = Rgba{};
  UI::TextButton(menu, menu::BackFromSubMenu, {730, 310, 240, 130}, "BACK", UI::kWhite,
                 {ui.garage, &Garage::BackFromSubMenu, std::string(backArg)}, 44);
  UI::Focus(menu, buy, menu::BackFromSubMenu);
  menu->SetActive(false);
  return {menu, frame, fill, price};
}

// Element k shows the step that brings level k + 1: its volley, three times over.
GameObject* StepPicture(GameObject* menu, int element) {
  const int level = element + 1;
  const std::string name = "MainWeaponUpgrade" + std::to_string(element);
  GameObject* step = UI::Node(menu, name, {0, 0, 1000, 480});
  GameObject* volleys = UI::Node(step, name + "Volleys", {30, 30, 300, 420});
  for (int row = 0; row < 3; ++row) {
    Volley(volleys, name + "Row" + std::to_string(row), 150, 25 + 100.0f * row, 100, level);
  }
  UI::Label(volleys, name + "Level", {0, 340, 300, 70}, "LV " + std::to_string(level), 48,
            UI::kWhite);
  const char* volley[] = {"SINGLE", "DOUBLE", "TRIPLE"};
  UI::Label(step, name + "Caption", {370, 110, 600, 100},
            "LEVEL " + std::to_string(level - 1) + " \xE2\x86\x92 " + std::to_string(level) + "\n" +
                volley[VolleySize(level) - 1] + " SHOT",
            40, UI::kWhite, Text::HAlign::kLeft);
  step->SetActive(false);
  return step;
}

void BuildMainWeaponMenu(GameObject* container, MainUi& ui) {
  SubMenuParts parts =
      SubMenu(container, "SubMenuMainWeaponUpgrade", "SubMenuMainWeapon", "MAIN WEAPON", nullptr,
              menu::UpgradeMainWeapon, &GarageUpgrades::UpgradeMainWeapon,
              "SubMainWeaponLevelFillImage", 10, ui);
  for (int element = 0; element < int(ui.upgrades->MainWeaponUpgrade.size()); ++element) {
    ui.upgrades->MainWeaponUpgrade[element] = StepPicture(parts.menu, element);
  }
  ui.upgrades->SubMenuMainWeaponUpgrade = parts.menu;
  ui.upgrades->SubMainWeaponLevelFillImage = parts.fill;
  ui.upgrades->MainWeaponUpgradeBtnText = parts.price;
}

void BuildArmorMenu(GameObject* container, MainUi& ui) {
  SubMenuParts parts = SubMenu(container, "SubMenuArmorUpgrade", "SubMenuArmor", "ARMOUR",
                               "EVERY LEVEL ADDS\nONE POINT OF ARMOUR", menu::UpgradeArmor,
                               &GarageUpgrades::UpgradeArmor, "SubArmorLevelFillImage", 10, ui);
  DressedCar(parts.frame, "SubMenuArmorCar", {40, 40, 220, 340}, {&kArmour}, ui);
  ui.upgrades->SubMenuArmorUpgrade = parts.menu;
  ui.upgrades->SubArmorLevelFillImage = parts.fill;
  ui.upgrades->ArmorUpgradeBtnText = parts.price;
}

void BuildGearMenus(GameObject* container, MainUi& ui) {
  SubMenuParts side =
      SubMenu(container, "SubSideWeaponUpgrade", "SubMenuSideWeapon", "SIDE GUNS",
              "TWO ANGLED SHOTS\nWITH EVERY VOLLEY", menu::UpgradeSideWeapon,
              &GarageUpgrades::UpgradeSideWeapon, "SubSideWeaponLevelFillImage", 1, ui);
  DressedCar(side.frame, "SubSideWeaponCar", {40, 40, 220, 340}, {&kPistols}, ui);
  side.price->SetText(std::to_string(GarageUpgrades::kSideWeaponPrice));
  ui.upgrades->SubSideWeaponUpgrade = side.menu;
  ui.upgrades->SubSideWeaponLevelFillImage = side.fill;

  SubMenuParts top = SubMenu(container, "SubTopGunUpgrade", "SubMenuTopGun", "TOP GUN",
                             "A MACHINE-GUN ROUND\nEVERY 2 SECONDS", menu::UpgradeTopGun,
                             &GarageUpgrades::UpgradeTopGun, "SubTopGunLevelFillImage", 1, ui);
  DressedCar(top.frame, "SubTopGunCar", {40, 40, 220, 340}, {&kTopGun}, ui);
  top.price->SetText(std::to_string(GarageUpgrades::kTopGunPrice));
  ui.upgrades->SubTopGunUpgrade = top.menu;
  ui.upgrades->SubTopGunLevelFillImage = top.fill;
}

}  // namespace

void UpgradeScenery::Build(GameObject* garagePanel, MainUi& ui) {
  DressGarageCars(ui);
  BuildEntries(ui);
  GameObject* container = ui.garage->UpgradeCarContainer.get();
  BuildMainWeaponMenu(container, ui);
  BuildArmorMenu(container, ui);
  BuildGearMenus(container, ui);
  PickupScenery::Build(garagePanel, ui);
}

}  // namespace game
