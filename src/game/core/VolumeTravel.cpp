#include "game/core/VolumeTravel.h"

#include <algorithm>

#include "engine/ui/Slider.h"

namespace game {

namespace {

constexpr float kStepDb = 2.5f;
// The volume the travel would reach just above mute; the first mark sits one step over it.
constexpr float kFloorDb = -kStepDb * VolumeTravel::kTop;

static_assert(VolumeTravel::kTop * engine::Slider::kKeyStep == 1.0f,
              "a key press moves the knob by one mark");

}  // namespace

float VolumeTravel::ToDb(float position) {
  if (!(position > 0.0f)) return kMuteDb;
  return kFloorDb + kStepDb * std::min(position, kTop);
}

float VolumeTravel::ToPosition(float decibels) {
  if (!(decibels > kMuteDb)) return 0.0f;
  return std::clamp((decibels - kFloorDb) / kStepDb, 1.0f, kTop);
}

}  // namespace game
