#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "game/menu/MenuRefs.h"

namespace game {

class MainUi;
struct Showcase;

// The garage's cars and their paints: the car on show, its buy-or-select button and the paint
// shop.
class GarageCars : public engine::Behaviour, public MenuRefs {
 public:
  static constexpr int kCarCount = 8;
  static constexpr int kPaintPrices[4] = {0, 150, 200, 250};

  MainUi* menu = nullptr;
  std::array<ObjectRef, kCarCount> Cars;
  std::array<ImageRef, kCarCount> CarPictures;  // each car on show, in the current paint
  ObjectRef UpCarButton, DownCarButton;
  ButtonRef CarSelectButton;
  ObjectRef CarCoinImage, CarCoinTextObj, CarSelectTextObj;
  ObjectRef SubMenuPaint;
  std::array<ObjectRef, 4> Paints;      // Paint1..Paint4, each with a "Tick" child
  std::array<ObjectRef, 3> PaintTexts;  // PaintText2..PaintText4, the prices
  // Paint1Sprite..Paint4Sprite: the car on show in each paint, as the swatches show it.
  std::array<std::shared_ptr<engine::Sprite>, 4> PaintSprites;
  std::array<ImageRef, 4> PaintCars;  // the swatches' pictures
  std::vector<ImageRef> DressedCars;  // the upgrades' pictures: the car on show wearing its gear
  ImageRef CarImage;
  int CurrentCarShowing = 1;

  // Puts the stored car on show.
  void Prepare();
  // Marks the stored paint and hides the prices of the paints bought.
  void PreparePaints();
  // Moves the car on show by step; 0 refreshes it.
  void CarUpDown(int step);
  void PurchaseOrSelectCar();
  void OnPaintClick();
  void UnmarkCurrentPaint();
  void UpgradeOrSelectPaint(std::string name);

 private:
  Showcase CarShowcase();
  void MarkPaint(int paint);
  // A marked paint's tick shows; its price is hidden either way. Its button stays pressable (it
  // only chooses it again), so that the focus stays on a paint just bought.
  void SetPaintMark(int paint, bool marked);
  // The cars on show, the preview and the swatches in their paints: the current one, and each
  // swatch's own for the car on show.
  void ShowPaints();
};

}  // namespace game
