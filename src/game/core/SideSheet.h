#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/SideView.h"
#include "engine/ui/Text.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

// The colours of the side panels; the scenes give them the menu's own.
struct SideLook {
  engine::Rgba ground;  // the bar around the cards
  engine::Rgba card;
  engine::Rgba title;
  engine::Rgba figure;
  engine::Rgba label;
  engine::Rgba track;  // a progress bar's empty part
  engine::Rgba fill;
};

// A card of a side panel, beside the canvas of a wide window: a title over lines of cells that
// share the card's width in columns.
struct SideSheet {
  using Align = engine::Text::HAlign;
  struct Column {
    float share;  // of the card's inner width
    Align align;
  };
  enum class Style {
    kFigure,  // a muted label, then bold figures
    kHeader,  // small muted capitals over a table
    kRow,     // a table's row: the first cell stands out
    kNote,    // one muted line across the card
    kBar,     // a progress bar filled to `fill` (0 to 1)
  };
  struct Line {
    Style style = Style::kFigure;
    std::vector<std::string> cells;
    float fill = 0.0f;
  };

  // Cards are drawn only in a bar at least this wide, in canvas pixels; a narrower bar keeps its
  // plain edge. A card is at most `widest`, and the cards of a bar share the widest one's width.
  static constexpr float kLeastWidth = 440.0f;
  static constexpr float kMostWidth = 860.0f;

  std::string title;
  std::vector<Column> columns;
  std::vector<Line> lines;
  float widest = kMostWidth;

  // The width of cards at most `widest` in the bar, in canvas pixels; 0 when it is too narrow
  // for any.
  static float CardWidth(const engine::SideSpace& space, float widest = kMostWidth);
  float Height() const;
};

// Fills the bar, edges it beside the canvas, and stacks the sheets in its middle.
void DrawSideSheets(engine::Renderer& renderer, const engine::SideSpace& space,
                    const std::vector<SideSheet>& sheets, const SideLook& look);

}  // namespace game
