/*
 * Splits a string into lines and draws them with textures from the font cache. SetText only marks
 * the layout stale; the split waits for Draw, which has the fonts to measure with, and is kept
 * until the text or a layout setting changes. Draw places the lines from top to bottom, and
 * DrawLine lays shadow, outline and face over one another.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <utility>

#include "engine/render/DrawCalls.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr Rgba kPlain{255, 255, 255, 255};

// Shadow and outline fade with the label.
Rgba FadedBy(Rgba decoration, uint8_t alpha) {
  // The product is computed as int, so it can't overflow a byte: an alpha of 128 on a label at 128
  // gives 64.
  return {decoration.r, decoration.g, decoration.b,
          static_cast<uint8_t>(decoration.a * alpha / 255)};
}

SDL_FRect Moved(SDL_FRect rect, glm::vec2 by) {
  return {rect.x + by.x, rect.y + by.y, rect.w, rect.h};
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layoutStale_ = true;
  onTextChanged.Notify(*this);
}

void Text::Layout(FontCache& fonts, int width) {
  // Without wrapping the width is stored as 0, so resizing the rect does not force a new layout.
  LayoutKey key{fontSize, bold, wrap, wrap ? width : 0};
  if (!layoutStale_ && key == layoutKey_) return;
  layoutKey_ = key;
  layoutStale_ = false;
  lines_.clear();
  size_t start = 0;
  while (true) {
    size_t end = text_.find('\n', start);
    std::string paragraph = text_.substr(start, end == std::string::npos ? end : end - start);
    if (wrap) {
      WrapParagraph(fonts, paragraph, width);
    } else {
      // An empty paragraph is kept as an empty line, so blank lines and a trailing newline take up
      // height.
      lines_.push_back(std::move(paragraph));
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void Text::WrapParagraph(FontCache& fonts, const std::string& paragraph, int width) {
  std::string line;
  size_t start = 0;
  // The <= lets an empty paragraph run once and a trailing space yield a last empty word. Repeated
  // spaces inside a line survive, while leading ones vanish because an empty line takes the next
  // word without a space.
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) end = paragraph.size();
    std::string word = paragraph.substr(start, end - start);
    std::string longer = line.empty() ? word : line + ' ' + word;
    // A word wider than the rect gets a line of its own rather than being cut.
    if (!line.empty() && fonts.Measure(longer, fontSize, bold) > width) {
      lines_.push_back(std::move(line));
      line = std::move(word);
    } else {
      line = std::move(longer);
    }
    start = end + 1;
  }
  lines_.push_back(std::move(line));
}

void Text::Draw(Renderer& renderer, const RectTransform::Space& space) {
  if (text_.empty() || color.a == 0 || space.scale.x <= 0.0f || space.scale.y <= 0.0f) return;
  FontCache& fonts = renderer.fonts();
  // Fonts measure at unscaled size, so the width is taken back to that: a rect 300 wide at scale
  // 1.5 wraps at 200.
  Layout(fonts, static_cast<int>(std::floor(space.rect.w / space.scale.x + 0.5f)));
  float skip = std::round(fonts.LineSkip(fontSize, bold) * lineSpacing) * space.scale.y;
  // The last line adds its height and not a full skip: three lines with skip 30 and height 28 make
  // a block of 88. Layout leaves at least one line, so the subtraction can't wrap below zero.
  float block = (lines_.size() - 1) * skip + fonts.LineHeight(fontSize, bold) * space.scale.y;
  float top = space.rect.y;
  if (verticalAlignment == VAlign::kMiddle) top += (space.rect.h - block) * 0.5f;
  if (verticalAlignment == VAlign::kBottom) top += space.rect.h - block;
  for (const std::string& line : lines_) {
    // Only the value passed on is rounded; the running top keeps its fraction, so rounding errors
    // don't pile up over many lines.
    DrawLine(renderer, line, std::round(top), space.rect, space.scale);
    top += skip;
  }
}

void Text::DrawLine(Renderer& renderer, const std::string& line, float top, const SDL_FRect& rect,
                    glm::vec2 scale) {
  FontCache& fonts = renderer.fonts();
  // A label at full opacity draws textures made in its colours: plain copies take the fast path
  // of a renderer without a GPU, tinted ones do not. A fading label tints white ones instead.
  const bool baked = color.a == 255;
  auto glyphs = [&](Rgba tint, int outline) -> const TextureView* {
    // Baked glyphs carry the tint in the texture and are prepared with white; otherwise white
    // glyphs are prepared with the tint. Doing both would apply the colour twice.
    const TextureView* view = fonts.Get(line, fontSize, bold, outline, baked ? tint : kPlain);
    if (view) view->Prepare(baked ? kPlain : tint);
    return view;
  };
  // Fetched first for its size, which places the shadow and outline too. With no texture the line
  // draws nothing, yet Draw still moves on by a full skip.
  const TextureView* main = fonts.Get(line, fontSize, bold, 0, baked ? color : kPlain);
  if (!main) return;
  float w = main->width * scale.x, h = main->height * scale.y;
  float left = rect.x;
  if (alignment == HAlign::kCenter) left += (rect.w - w) * 0.5f;
  if (alignment == HAlign::kRight) left += rect.w - w;
  // Whole pixels keep unscaled glyphs crisp.
  SDL_FRect dst{std::round(left), top, w, h};
  SDL_Renderer* sdl = renderer.sdl();
  // Each texture is asked for right before it is drawn: asking may evict an earlier one.
  if (shadowColor.a > 0) {
    if (const TextureView* shadow = glyphs(FadedBy(shadowColor, color.a), 0)) {
      SDL_FRect at = Moved(dst, shadowOffset * scale);
      DrawCalls::Copy(sdl, shadow->texture, nullptr, &at);
    }
  }
  if (outlineColor.a > 0 && outlineWidth > 0) {
    if (const TextureView* grown = glyphs(FadedBy(outlineColor, color.a), outlineWidth)) {
      float o = static_cast<float>(outlineWidth);
      // Starts one outline width up and left of the face, in scaled pixels, and takes its size
      // from the grown texture.
      SDL_FRect around{dst.x - o * scale.x, dst.y - o * scale.y, grown->width * scale.x,
                       grown->height * scale.y};
      DrawCalls::Copy(sdl, grown->texture, nullptr, &around);
    }
  }
  // Fetched again instead of reusing `main`, which the shadow or outline request may have evicted.
  // It is drawn last so that it covers both.
  if (const TextureView* face = glyphs(color, 0))
    DrawCalls::Copy(sdl, face->texture, nullptr, &dst);
}

}  // namespace engine
