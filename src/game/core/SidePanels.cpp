#include "game/core/SidePanels.h"

#include "game/core/ControlBindings.h"

namespace game {

void SidePanels::Draw(engine::Renderer& renderer, const engine::SideSpace& space) {
  const bool left = space.side == engine::WindowLayout::Side::kLeft;
  DrawSideSheets(renderer, space,
                 left ? LeftSheets(SideSheet::CardWidth(space))
                      : std::vector<SideSheet>{Controls(engine::EventSystem::lastDevice())},
                 look);
}

SideSheet SidePanels::Controls(engine::EventSystem::Device device) {
  using Device = engine::EventSystem::Device;
  using Style = SideSheet::Style;
  SideSheet sheet;
  sheet.columns = {{0.5f, SideSheet::Align::kLeft}, {0.5f, SideSheet::Align::kRight}};
  if (device == Device::kPointer) {
    sheet.title = "MOUSE & TOUCH";
    sheet.lines = {{Style::kFigure, {"STEER", "Drag"}},
                   {Style::kFigure, {"HOLD & FIRE", "Hold"}},
                   {Style::kFigure, {"SLOW MOTION", "Let go"}},
                   {Style::kFigure, {"PAUSE", "Pause button"}}};
    return sheet;
  }
  const bool keys = device == Device::kKeyboard;
  const auto bound = keys ? ControlBindings::Device::kKeys : ControlBindings::Device::kPad;
  sheet.title = keys ? "KEYBOARD" : "GAMEPAD";
  for (ControlBindings::Action action : ControlBindings::kActions) {
    sheet.lines.push_back(
        {Style::kFigure,
         {ControlBindings::Title(action), ControlBindings::ShownKeys(action, bound)}});
  }
  if (ControlBindings::HoldToggles()) sheet.lines.push_back({Style::kNote, {"Hold toggles"}});
  return sheet;
}

}  // namespace game
