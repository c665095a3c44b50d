#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A panel of plain colour, or a sprite tinted by the colour, stretched over its rect. On a
// control it is the control's face, lit while the mouse rests on it.
struct TextureView;

class Image : public Graphic {
 public:
  enum class FillMethod {
    kHorizontal,  // grows from the left edge
    kVertical,    // grows from the bottom edge
  };

  std::shared_ptr<Sprite> sprite;
  float fillAmount = 1.0f;  // 0..1: the part shown, the rest is cut off
  FillMethod fillMethod = FillMethod::kHorizontal;
  bool preserveAspect = false;  // fit the sprite inside the rect instead of stretching it
  float cornerRadius = 0.0f;    // canvas pixels; plain-colour panels only (and their focus ring)

  void Draw(Renderer& renderer, const RectTransform::Space& space) override;

 private:
  SDL_FRect Fitted(const SDL_FRect& rect, const TextureView& view) const;
  // Its colour as shown: lighter while the control it is the face of is hovered.
  Rgba Shown() const;
  void DrawSprite(Renderer& renderer, SDL_FRect rect, Rgba tint);
  void DrawPanel(Renderer& renderer, const SDL_FRect& rect, float radius, Rgba tint);
};

}  // namespace engine
