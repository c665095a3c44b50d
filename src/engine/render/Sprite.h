#pragma once

#include <functional>
#include <future>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

// An image with its size in world units. The pixels come from a generator that runs the first
// time somebody needs them, so runs that never draw never pay for the art.
class Sprite {
 public:
  using Generator = std::function<Bitmap()>;

  // 96 pixels a unit is one canvas pixel per image pixel under the default camera.
  static constexpr float kDefaultPixelsPerUnit = 96.0f;

  // pivot: the point that sits on the transform, (0,0) bottom-left to (1,1) top-right.
  Sprite(std::string name, Generator generator, float pixelsPerUnit = kDefaultPixelsPerUnit,
         glm::vec2 pivot = {0.5f, 0.5f});
  Sprite(std::string name, Bitmap bitmap, float pixelsPerUnit = kDefaultPixelsPerUnit,
         glm::vec2 pivot = {0.5f, 0.5f});

  template <class... A>
  static std::shared_ptr<Sprite> Make(A&&... args) {
    return std::make_shared<Sprite>(std::forward<A>(args)...);
  }

  const std::string& name() const { return name_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  glm::vec2 pivot() const { return pivot_; }

  // Starts the generator on a worker thread, so that the first use finds the pixels drawn (or
  // waits only for the rest) instead of drawing them within a frame. The generator must be safe
  // to run beside the main thread. Nothing happens once the pixels are drawn or being drawn.
  void DrawAhead();

  // Generates the pixels on first use (and again after Release); empty when the generator gave
  // nothing.
  const Bitmap& bitmap() const;
  // Size in world units (generates the pixels the first time).
  glm::vec2 size() const;
  // Lets the pixels go once they live on elsewhere (a texture); a sprite with a generator draws
  // them again when asked. False, keeping them, for one made from a bitmap.
  bool Release();

 private:
  std::string name_;
  Generator generator_;
  mutable bool drawn_ = false;
  mutable std::future<Bitmap> ahead_;
  mutable Bitmap bitmap_;
  mutable glm::ivec2 pixels_{0, 0};  // kept when the pixels go
  float pixelsPerUnit_;
  glm::vec2 pivot_;
};

}  // namespace engine
