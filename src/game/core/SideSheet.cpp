// Draws the side panels' cards in window pixels at the canvas' scale: a title, rows of cells in
// columns, notes and bars, shrinking what does not fit rather than letting cells run into each
// other.

#include "game/core/SideSheet.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawCalls.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RoundedRect.h"

namespace game {

namespace {

using engine::Rgba;
using engine::SideSpace;
using Style = SideSheet::Style;

// Canvas pixels.
constexpr float kMargin = 60.0f;  // from the bar's sides
constexpr float kPadding = 40.0f;
constexpr float kRadius = 36.0f;
constexpr float kGap = 40.0f;  // between cards
// The first card never starts lower than this.
constexpr float kTop = 270.0f;
constexpr float kEdge = 4.0f;  // the line along the canvas
constexpr float kTitleSize = 46.0f, kTitleHeight = 78.0f;
constexpr float kBarThickness = 22.0f;
constexpr float kCellGap = 20.0f;
constexpr int kLeastPixels = 6;  // text is never drawn smaller, in window pixels

// How one line style is laid out: the height of its row and the size of its text, both in canvas
// pixels, and whether the text is bold.
struct Look {
  float height;
  float size;
  bool bold;
};

// Card heights and the step from row to row both come from here, so they cannot drift apart. A
// bar's text size is 0 because DrawLine writes no text for it.
Look LookOf(Style style) {
  switch (style) {
    case Style::kFigure:
      return {64.0f, 42.0f, true};
    case Style::kHeader:
      return {46.0f, 27.0f, true};
    case Style::kRow:
      return {56.0f, 33.0f, false};
    case Style::kNote:
      return {54.0f, 34.0f, false};
    case Style::kBar:
      return {46.0f, 0.0f, false};
  }
  return {0.0f, 0.0f, false};
}

// Draws in canvas pixels measured from the bar's corner, scaled to the window.
class Pen {
 public:
  // Keeps references only, so the renderer and the space must outlive the pen; DrawSideSheets
  // makes one for a single call.
  Pen(engine::Renderer& renderer, const SideSpace& space) : renderer_(renderer), space_(space) {}

  // Position and size are each rounded to whole window pixels. At scale 0.5, a width of 22 becomes
  // 11.
  SDL_FRect ToWindow(float x, float y, float w, float h) const {
    const float s = space_.scale;
    return {std::round(float(space_.rect.x) + x * s), std::round(float(space_.rect.y) + y * s),
            std::round(w * s), std::round(h * s)};
  }
  void Fill(float x, float y, float w, float h, float radius, Rgba color) {
    engine::rounded_rect::Fill(renderer_, ToWindow(x, y, w, h), radius * space_.scale, color);
  }
  // One line of text in the box, shrunk to fit its width, centred on the box's middle.
  void Write(const std::string& text, float size, bool bold, Rgba color, SDL_FRect box,
             SideSheet::Align align) {
    if (text.empty()) return;
    engine::FontCache& fonts = renderer_.fonts();
    const SDL_FRect at = ToWindow(box.x, box.y, box.w, box.h);
    // At scale 0.5 a size of 34 becomes 17 pixels; at 0.1 it would be 3 and is raised to 6.
    const int px = std::max(kLeastPixels, int(std::lround(size * space_.scale)));
    const engine::TextureView* glyphs = fonts.Get(text, px, bold, 0, color);
    if (glyphs && float(glyphs->width) > at.w) {
      // Scales the size by the ratio of box to text: 20 pixels with a text 200 wide in a box of
      // 150 gives 15. The fraction is cut off, which errs towards a text that fits, but the least
      // size wins over the fit.
      const int fits = std::max(kLeastPixels, int(float(px) * at.w / float(glyphs->width)));
      glyphs = fonts.Get(text, fits, bold, 0, color);
    }
    // Covers both lookups, as the second one may have replaced the first result.
    if (!glyphs) return;
    float left = at.x;
    if (align == SideSheet::Align::kCenter) left += (at.w - float(glyphs->width)) / 2;
    if (align == SideSheet::Align::kRight) left += at.w - float(glyphs->width);
    const SDL_FRect dst{std::round(left), std::round(at.y + (at.h - float(glyphs->height)) / 2),
                        float(glyphs->width), float(glyphs->height)};
    // The text's colour has already gone into fonts.Get, so plain white is passed here.
    glyphs->Prepare(Rgba{255, 255, 255, 255});
    engine::DrawCalls::Copy(renderer_.sdl(), glyphs->texture, nullptr, &dst);
  }

 private:
  engine::Renderer& renderer_;
  const SideSpace& space_;
};

// Bars and notes take the full width and return early; the other styles are split into the sheet's
// columns.
void DrawLine(Pen& pen, const SideSheet& sheet, const SideSheet::Line& line, float x, float y,
              float width, const SideLook& look) {
  const Look style = LookOf(line.style);
  if (line.style == Style::kBar) {
    // Centres the bar in its row: (46 - 22) / 2 puts it 12 below the row's top.
    const float top = y + (style.height - kBarThickness) / 2;
    pen.Fill(x, top, width, kBarThickness, kBarThickness / 2, look.track);
    const float fill = std::clamp(line.fill, 0.0f, 1.0f) * width;
    // A fill of half a canvas pixel or less draws nothing. Above that it is at least as wide as it
    // is thick, to leave room for the round ends: on a width of 400, 0.01 gives 4 and is drawn as
    // 22, while 0.5 gives 200.
    if (fill > 0.5f)
      pen.Fill(x, top, std::max(fill, kBarThickness), kBarThickness, kBarThickness / 2, look.fill);
    return;
  }
  if (line.style == Style::kNote) {
    const std::string text = line.cells.empty() ? "" : line.cells.front();
    pen.Write(text, style.size, false, look.label, {x, y, width, style.height},
              SideSheet::Align::kLeft);
    return;
  }
  float left = x;
  // Stops at the shorter of the two lists, so cells without a column are not drawn.
  const size_t count = std::min(line.cells.size(), sheet.columns.size());
  for (size_t i = 0; i < count; ++i) {
    const SideSheet::Column& column = sheet.columns[i];
    const float w = column.share * width;
    // Neighbouring cells keep apart however long their texts.
    const float before = i > 0 ? kCellGap / 2 : 0.0f, after = i + 1 < count ? kCellGap / 2 : 0.0f;
    // Each neighbour gives up half the gap. Two equal columns on a width of 400 get boxes from 0
    // to 190 and from 210 to 400.
    const SDL_FRect box{left + before, y, w - before - after, style.height};
    left += w;
    // The first cell is the row's label and has its own look; the cells after it take the style's
    // size and weight.
    if (line.style == Style::kFigure && i == 0) {
      pen.Write(line.cells[i], 34.0f, false, look.label, box, column.align);
    } else if (line.style == Style::kRow && i == 0) {
      pen.Write(line.cells[i], style.size, true, look.title, box, column.align);
    } else {
      const Rgba color = line.style == Style::kHeader ? look.label : look.figure;
      pen.Write(line.cells[i], style.size, style.bold, color, box, column.align);
    }
  }
}

}  // namespace

// A result of 0 means that no cards are to be drawn. A bar 400 window pixels wide at scale 0.5 is
// 800 canvas pixels; if that reaches kLeastWidth, the card gets 800 - 120 = 680, or widest if that
// is less.
float SideSheet::CardWidth(const SideSpace& space, float widest) {
  if (space.scale <= 0.0f) return 0.0f;
  const float bar = float(space.rect.w) / space.scale;
  return bar < kLeastWidth ? 0.0f : std::min(bar - 2 * kMargin, widest);
}

// Must add up the same parts that DrawSideSheets steps through. A title and two figure rows give
// 80 + 78 + 128 = 286.
float SideSheet::Height() const {
  float height = 2 * kPadding + (title.empty() ? 0.0f : kTitleHeight);
  for (const Line& line : lines) height += LookOf(line.style).height;
  return height;
}

void DrawSideSheets(engine::Renderer& renderer, const SideSpace& space,
                    const std::vector<SideSheet>& sheets, const SideLook& look) {
  Pen pen(renderer, space);
  const float barWidth = float(space.rect.w) / space.scale;
  const float barHeight = float(space.rect.h) / space.scale;
  // The ground and the edge line come before the early return, so a bar without cards is still
  // painted.
  pen.Fill(0, 0, barWidth, barHeight, 0, look.ground);
  // Keeps the line at least one window pixel thick: at scale 0.2, 4 canvas pixels would be 0.8, so
  // 5 are used.
  const float edge = std::max(kEdge, 1.0f / space.scale);
  pen.Fill(space.side == engine::WindowLayout::Side::kLeft ? barWidth - edge : 0, 0, edge,
           barHeight, 0, look.card);
  // All the cards of a bar share one width, limited by the largest widest among them.
  float widest = 0.0f;
  for (const SideSheet& sheet : sheets) widest = std::max(widest, sheet.widest);
  const float width = SideSheet::CardWidth(space, widest);
  if (width <= 0 || sheets.empty()) return;
  // Relies on the return above: with no sheets, size() - 1 would wrap round to a huge number. The
  // total then centres the stack within limits: in a bar 1920 high, a total of 1700 starts at 110,
  // 1000 at 270 instead of 460, and 1900 at 60 instead of 10.
  float total = kGap * float(sheets.size() - 1);
  for (const SideSheet& sheet : sheets) total += sheet.Height();
  const float x = (barWidth - width) / 2;
  // The cards of both bars start level, as high as the canvas' own title.
  float y = std::clamp((barHeight - total) / 2, kMargin, kTop);
  for (const SideSheet& sheet : sheets) {
    const float height = sheet.Height();
    pen.Fill(x, y, width, height, kRadius, look.card);
    float top = y + kPadding;
    const float inner = width - 2 * kPadding;
    if (!sheet.title.empty()) {
      pen.Write(sheet.title, kTitleSize, true, look.title, {x + kPadding, top, inner, kTitleHeight},
                SideSheet::Align::kLeft);
      top += kTitleHeight;
    }
    for (const SideSheet::Line& line : sheet.lines) {
      DrawLine(pen, sheet, line, x + kPadding, top, inner, look);
      top += LookOf(line.style).height;
    }
    y += height + kGap;
  }
}

}  // namespace game
