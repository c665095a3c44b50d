/*
 * Holds one SDL surface and gives bounds-checked or row-wise access to its pixels. The surface has
 * a single owner: moves hand it over, and copying is done explicitly through Clone. A bitmap
 * without a surface reports a width and height of 0, so loops over it do nothing and At and Set
 * see every point as outside.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Beyond this a request is a bug, not a picture.
constexpr int kMaxSide = 16384;

}  // namespace

Rgba Rgba::WithAlpha(float alpha) const {
  // Adding 0.5 rounds to the nearest step: an alpha of 0.5 gives 128.
  return {r, g, b, static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f)};
}

Bitmap::Bitmap(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    spdlog::warn("Bitmap: refusing a {}x{} image", width, height);
    return;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    spdlog::error("Bitmap: cannot allocate {}x{}: {}", width, height, SDL_GetError());
    return;
  }
  std::memset(surface_->pixels, 0, static_cast<size_t>(surface_->pitch) * height);
}

Bitmap::~Bitmap() {
  if (surface_) SDL_FreeSurface(surface_);
}

// The source is left without a surface, so its destructor does not free the one handed over.
Bitmap::Bitmap(Bitmap&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  // Without this test a self-move would free the surface and then keep pointing at it.
  if (this != &other) {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = std::exchange(other.surface_, nullptr);
  }
  return *this;
}

uint8_t* Bitmap::Row(int y) {
  // Steps by the pitch, which may be more than width * 4. There is no check here: the bitmap must
  // not be empty and y must lie in the image.
  return static_cast<uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
}

const uint8_t* Bitmap::Row(int y) const {
  return static_cast<const uint8_t*>(surface_->pixels) +
         static_cast<ptrdiff_t>(y) * surface_->pitch;
}

Rgba Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return {};
  const uint8_t* p = Row(y) + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Bitmap::Set(int x, int y, Rgba color) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  uint8_t* p = Row(y) + x * 4;
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

Bitmap Bitmap::Clone() const {
  Bitmap copy(width(), height());
  // Loops over the copy's height, so a failed allocation copies nothing and returns an empty
  // bitmap.
  for (int y = 0; y < copy.height(); ++y) std::memcpy(copy.Row(y), Row(y), width() * 4);
  return copy;
}

void Bitmap::BleedEdges() {
  const int w = width();
  const int h = height();
  // Neighbours are read from this snapshot, not from the image being changed. Otherwise colours
  // just filled in could feed the pixels that follow.
  std::vector<uint8_t> source(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) std::memcpy(&source[static_cast<size_t>(y) * w * 4], Row(y), w * 4);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = Row(y);
    for (int x = 0; x < w; ++x) {
      if (row[x * 4 + 3] != 0) continue;
      int sum[3] = {0, 0, 0};
      int count = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const uint8_t* n = &source[(static_cast<size_t>(ny) * w + nx) * 4];
          if (n[3] == 0) continue;
          for (int c = 0; c < 3; ++c) sum[c] += n[c];
          ++count;
        }
      }
      if (count == 0) continue;
      // Only the colour changes and alpha stays 0, so the pixel is still invisible. Two visible
      // neighbours with red 200 and 100 give 150.
      for (int c = 0; c < 3; ++c) row[x * 4 + c] = static_cast<uint8_t>(sum[c] / count);
    }
  }
}

bool Bitmap::SavePng(const std::string& path) const {
  if (!surface_) {
    spdlog::error("Bitmap: nothing to save to {}", path);
    return false;
  }
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    spdlog::error("Bitmap: cannot save {}: {}", path, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
