#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr int kMaxSuperSize = 4;  // beyond this the image is only bigger, not sharper
}  // namespace

void ScreenCapture::Take(std::string path, int superSize) {
  pending_ = Request{std::move(path), std::clamp(superSize, 1, kMaxSuperSize)};
}

std::optional<ScreenCapture::Request> ScreenCapture::Pending() {
  return std::exchange(pending_, std::nullopt);
}

}  // namespace engine
