/*
 * Creates a flash and a ring of debris as children of the blast in Awake, then moves and fades
 * them in Update from one clock, age_. Each blast takes a fresh serial, which together with a
 * piece's index feeds the hash behind its angle, pace, size and spin, so successive blasts differ
 * without drawing on a random generator. The children are not destroyed here: the flash is
 * switched off and the debris fades to nothing.
 */
#include "game/effects/BlastBurst.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/EffectArt.h"
#include "game/art/PropArt.h"
#include "game/art/SpriteLibrary.h"
#include "game/effects/ScreenShake.h"

namespace game {

namespace {

constexpr float kDrag = 2.2f;  // per second
constexpr engine::Rgba kFlashColor{255, 244, 214, 255};

uint32_t NextSerial() {
  static uint32_t serial = 0;
  return serial++;
}

glm::quat TurnedBy(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace

// Over the blast's own picture: the debris, and over that the flash.
void BlastBurst::Awake() {
  const auto* fire = gameObject().GetComponent<engine::SpriteRenderer>();
  // A fire at order 4 puts the debris at 5 and the flash at 6.
  const int order = fire ? fire->sortingOrder : 0;
  engine::GameObject* flash = gameObject().world().CreateObject("BlastFlash", &gameObject());
  auto* glow = flash->AddComponent<engine::SpriteRenderer>(EffectArt::FlashStar(), order + 2);
  glow->additive = true;
  glow->color = kFlashColor;
  flash_ = flash;
  Scatter(NextSerial(), order + 1);
  // Poses the flash at once, so it does not wait for the first Update to get its size and alpha.
  PoseFlash();
  if (shake > 0.0f) ScreenShake::Kick(shake);
}

void BlastBurst::Scatter(uint32_t serial, int order) {
  engine::World& world = gameObject().world();
  for (int i = 0; i < pieces; ++i) {
    auto hash = [&](uint32_t salt) { return engine::Painter::Hash(serial * 7919u + salt, i); };
    // Each piece keeps to its own sector, so the ring has no large gaps: with 8 pieces a sector is
    // 45 degrees, and a hash of 0.5 puts the piece 15.75 degrees into it.
    const float angle = 2 * std::numbers::pi_v<float> * (i + 0.7f * hash(1)) / pieces;
    const float pace = speed * (0.45f + 0.55f * hash(2));
    engine::GameObject* bit = world.CreateObject("Debris", &gameObject());
    // Picture numbers start at 1; adding the serial makes the next blast begin one picture further
    // on.
    const int art = 1 + (i + int(serial)) % PropArt::kDebrisCount;
    bit->AddComponent<engine::SpriteRenderer>(SpriteLibrary::Debris(art), order);
    bit->transform().localRotation = TurnedBy(360.0f * hash(3));
    bit->transform().localScale = glm::vec3(0.8f + 0.6f * hash(4));
    // One hash picks the direction, another the rate: 0.5 gives 720 degrees a second.
    const float spin = (hash(5) < 0.5f ? -1.0f : 1.0f) * (360.0f + 720.0f * hash(6));
    debris_.push_back({bit, pace * glm::vec2(std::cos(angle), std::sin(angle)), spin});
  }
}

void BlastBurst::PoseFlash() {
  engine::GameObject* flash = flash_.get();
  if (!flash) return;
  const float t = age_ / kFlashLength;
  if (t >= 1.0f) {
    flash->SetActive(false);
    return;
  }
  // Up to full size in the first third, then it shrinks a little as it dies.
  const float size = flashSize * (t < 0.33f ? 0.6f + 1.2f * t : 1.0f - 0.3f * (t - 0.33f));
  flash->transform().localScale = glm::vec3(size);
  auto* glow = flash->GetComponent<engine::SpriteRenderer>();
  // Full until t reaches 0.375, then straight down to 0. The cap also keeps the product within a
  // byte, since 1.6 × 255 would not fit.
  glow->color.a = static_cast<uint8_t>(255 * std::min(1.0f, 1.6f * (1.0f - t)));
}

void BlastBurst::Update() {
  const float dt = engine::Time::deltaTime;
  age_ += dt;
  PoseFlash();
  // An exponential, so the slowing does not depend on frame rate: two half steps multiply to the
  // same factor as one whole step.
  const float slow = std::exp(-kDrag * dt);
  // Stays at 1 for the first 60 % of kDebrisLength, is 0.5 at 80 % and 0 at the end; the clamp
  // holds it there afterwards, so the alpha cast stays in range.
  const float fade = std::clamp((kDebrisLength - age_) / (0.4f * kDebrisLength), 0.0f, 1.0f);
  for (Piece& piece : debris_) {
    engine::GameObject* bit = piece.object.get();
    if (!bit) continue;
    engine::Transform& at = bit->transform();
    at.localPosition += glm::vec3(piece.velocity * dt, 0.0f);
    at.localRotation = at.localRotation * TurnedBy(piece.spin * dt);
    piece.velocity *= slow;
    piece.spin *= slow;
    bit->GetComponent<engine::SpriteRenderer>()->color.a = static_cast<uint8_t>(255 * fade);
  }
}

}  // namespace game
