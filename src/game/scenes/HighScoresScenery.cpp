/*
 * Builds the high-score table: a button on the main panel that opens it, and an overlay with a
 * card of rows that are themselves buttons. Build puts a HighScoresPanel on the canvas, then makes
 * the widgets and stores them in its fields. Texts and car pictures start empty, and the panel
 * fills them through those fields. The open, close and row buttons all call back into the same
 * panel, so it must exist before any of them.
 */
#include "game/scenes/HighScoresScenery.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Names.h"
#include "game/menu/HighScoresPanel.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Text;
using UI = UiFactory;

// Row tops are 150 + 130 * index with 10 between rows. Ten rows end at 1440, just above the DONE
// button at 1470.
constexpr float kRowTop = 150, kRowPitch = 130, kRowHeight = 120;

// The score over the distance on the left, the date over the kills on the right.
void BuildRow(GameObject* card, HighScoresPanel& panel, int index) {
  // Index counts from 0 and is what the button passes on, while the rank shown is one higher.
  // Build puts the focus on the first row by this name, so the pattern must match there.
  const std::string name = std::string(menu::WatchHighScore) + std::to_string(index);
  engine::Image* face =
      UI::Panel(card, name, {20, kRowTop + kRowPitch * float(index), 960, kRowHeight},
                engine::Rgba::Hex(0x1c2540, 255), 28);
  face->gameObject().AddComponent<engine::Button>()->onClick.push_back(
      {&panel, &HighScoresPanel::WatchHighScore, index});
  GameObject* row = &face->gameObject();
  UI::Label(row, name + "Rank", {16, 0, 72, kRowHeight}, std::to_string(index + 1), 40,
            UI::kAccent);
  // A reference, so the assignments below fill the panel's own row; Rows must already have an
  // element at this index.
  HighScoresPanel::Row& refs = panel.Rows[size_t(index)];
  engine::Image* car = UI::Picture(row, name + "Car", {92, 20, 36, 80}, nullptr);
  car->preserveAspect = true;
  refs.Car = car;
  constexpr float kLeft = 136, kRight = 504, kLeftWidth = 364, kRightWidth = 420;
  refs.Score = UI::Label(row, name + "Score", {kLeft, 6, kLeftWidth, 60}, "", 52, UI::kWhite,
                         Text::HAlign::kLeft);
  refs.Date = UI::Label(row, name + "Date", {kRight, 12, kRightWidth, 50}, "", 40, UI::kMuted,
                        Text::HAlign::kRight);
  refs.Distance = UI::Label(row, name + "Distance", {kLeft, 66, kLeftWidth, 48}, "", 40, UI::kMuted,
                            Text::HAlign::kLeft);
  refs.Kills = UI::Label(row, name + "Kills", {kRight, 66, kRightWidth, 48}, "", 40, UI::kMuted,
                         Text::HAlign::kRight);
  refs.Button = row;
}

}  // namespace

void HighScoresScenery::Build(GameObject* canvas, GameObject* mainPanel, DemoMode& demo) {
  auto* panel = canvas->AddComponent<HighScoresPanel>();
  panel->Demo = &demo;
  // Under the title on the left, beside the car on show rather than over it.
  UI::TextButton(mainPanel, menu::OpenHighScores, {16, 688, 350, 90}, "HIGH SCORES", UI::kWhite,
                 {panel, &HighScoresPanel::OpenHighScores}, 40);

  GameObject* overlay = UI::Overlay(canvas, "HighScoresPanel");
  GameObject* card = UI::Card(overlay, "HighScoresCard", {40, 100, 1000, 1620});
  UI::Label(card, "HighScoresTitle", {0, 30, 1000, 110}, "HIGH SCORES", 80, UI::kAccent);
  // The notice shares its space with the first rows, which start at 150.
  panel->Notice = UI::Label(card, "HighScoresNotice", {60, 180, 880, 200}, "", 44, UI::kMuted);
  for (int index = 0; index < int(HighScoreTable::kKept); ++index) BuildRow(card, *panel, index);
  UI::TextButton(card, menu::CloseHighScores, {300, 1470, 400, 120}, "DONE", UI::kAccent,
                 {panel, &HighScoresPanel::CloseHighScores});
  UI::Focus(overlay, std::string(menu::WatchHighScore) + "0", menu::CloseHighScores);
  panel->Panel = overlay;
}

}  // namespace game
