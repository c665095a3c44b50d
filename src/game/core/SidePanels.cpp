/*
 * Fills the bars on both sides of the canvas. Draw runs for one bar at a time: the left one shows
 * the cards a subclass supplies, the right one a controls card built afresh for the device last
 * used.
 */
#include "game/core/SidePanels.h"

#include <algorithm>
#include <limits>

#include "game/core/ControlBindings.h"

namespace game {

void SidePanels::Draw(engine::Renderer& renderer, const engine::SideSpace& space) {
  // The left cards are needed for the right bar too, which takes its width from them. The float
  // maximum means no upper limit, so the subclass is told all the room the bar has.
  std::vector<SideSheet> left =
      LeftSheets(SideSheet::CardWidth(space, std::numeric_limits<float>::max()));
  if (space.side == engine::WindowLayout::Side::kLeft) {
    DrawSideSheets(renderer, space, left, look);
    return;
  }
  // As wide as the cards across the canvas.
  SideSheet controls = Controls(engine::EventSystem::lastDevice());
  for (const SideSheet& sheet : left) controls.widest = std::max(controls.widest, sheet.widest);
  DrawSideSheets(renderer, space, {controls}, look);
}

SideSheet SidePanels::Controls(engine::EventSystem::Device device) {
  using Device = engine::EventSystem::Device;
  using Style = SideSheet::Style;
  SideSheet sheet;
  sheet.columns = {{0.46f, SideSheet::Align::kLeft}, {0.54f, SideSheet::Align::kRight}};
  if (device == Device::kPointer) {
    sheet.title = "MOUSE & TOUCH";
    sheet.lines = {{Style::kFigure, {"STEER", "Drag"}},
                   {Style::kFigure, {"HOLD & FIRE", "Hold"}},
                   {Style::kFigure, {"SLOW MOTION", "Let go"}},
                   {Style::kFigure, {"PAUSE", "Pause button"}}};
    return sheet;
  }
  // Whatever is neither pointer nor keyboard is treated as a gamepad.
  const bool keys = device == Device::kKeyboard;
  const auto bound = keys ? ControlBindings::Device::kKeys : ControlBindings::Device::kPad;
  sheet.title = keys ? "KEYBOARD" : "GAMEPAD";
  for (ControlBindings::Action action : ControlBindings::kActions) {
    sheet.lines.push_back(
        {Style::kFigure,
         {ControlBindings::Title(action), ControlBindings::ShownKeys(action, bound)}});
  }
  // The note has a single cell and runs across both columns.
  if (ControlBindings::HoldToggles()) sheet.lines.push_back({Style::kNote, {"Hold toggles"}});
  return sheet;
}

}  // namespace game
