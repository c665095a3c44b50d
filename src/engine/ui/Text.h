#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Listeners.h"
#include "engine/ui/Graphic.h"

namespace engine {

class FontCache;

// A label: one or more lines, wrapped at word boundaries to the rect width and at '\n', aligned
// inside its rect. Glyphs are rasterised once per distinct line and kept in the font cache.
class Text : public Graphic {
 public:
  enum class HAlign { kLeft, kCenter, kRight };
  enum class VAlign { kTop, kMiddle, kBottom };

  // Told of every change of a label's text (the trace records them).
  static inline Listeners<const Text&> onTextChanged;

  Text() = default;
  explicit Text(std::string text, int size = 48) : text_(std::move(text)) { fontSize = size; }

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  int fontSize = 48;  // canvas pixels
  bool bold = false;
  HAlign alignment = HAlign::kCenter;
  VAlign verticalAlignment = VAlign::kMiddle;
  bool wrap = true;
  float lineSpacing = 1.0f;
  // Legibility on busy backgrounds; a colour with alpha 0 turns it off.
  Rgba shadowColor{0, 0, 0, 0};
  glm::vec2 shadowOffset{3.0f, 4.0f};
  Rgba outlineColor{0, 0, 0, 0};
  int outlineWidth = 3;

  void Draw(Renderer& renderer, const RectTransform::Space& space) override;

 private:
  struct LayoutKey {
    int size = -1;
    bool bold = false;
    bool wrap = false;
    int width = -1;
    bool operator==(const LayoutKey&) const = default;
  };
  void Layout(FontCache& fonts, int width);
  void WrapParagraph(FontCache& fonts, const std::string& paragraph, int width);
  void DrawLine(Renderer& renderer, const std::string& line, float top, const SDL_FRect& rect,
                glm::vec2 scale);

  std::string text_;
  std::vector<std::string> lines_;
  LayoutKey layoutKey_;
  bool layoutStale_ = true;
};

}  // namespace engine
