#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace engine {

// One straight (not premultiplied) RGBA colour.
struct Rgba {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  // 0xRRGGBB, as colour pickers write it.
  static constexpr Rgba Hex(uint32_t rgb, uint8_t alpha = 255) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
            static_cast<uint8_t>(rgb), alpha};
  }
  static Rgba Mix(Rgba from, Rgba to, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    auto lerp = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
  }

  Rgba WithAlpha(float alpha) const;  // alpha in 0..1, replaces the current one
  Rgba Lighter(float t) const { return Mix(*this, Rgba{255, 255, 255, a}, t); }
  Rgba Darker(float t) const { return Mix(*this, Rgba{0, 0, 0, a}, t); }

  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// An owned RGBA32 image (bytes R, G, B, A in memory), the canvas of the procedural art and the
// source of textures. A failed or zero-sized allocation gives an empty bitmap, never a crash.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height);  // fully transparent
  ~Bitmap();
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }
  bool empty() const { return surface_ == nullptr; }
  SDL_Surface* surface() const { return surface_; }

  uint8_t* Row(int y);
  const uint8_t* Row(int y) const;
  Rgba At(int x, int y) const;  // transparent outside the image
  void Set(int x, int y, Rgba color);

  Bitmap Clone() const;
  // Gives fully transparent pixels the colour of their visible neighbours, so that linear
  // filtering does not pull dark fringes in from the zeroed background.
  void BleedEdges();
  bool SavePng(const std::string& path) const;

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
