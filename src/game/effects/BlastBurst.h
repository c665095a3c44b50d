#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// What makes a blast land: a white flash that swells and dies within a few frames, debris
// flung out spinning, and a kick of the screen shake. Looks only: the debris is scattered by a
// hash of the blast's serial number, never by the game's random stream, and it all lives on
// the blast's own object, which goes when its clip is over.
class BlastBurst : public engine::Behaviour {
 public:
  static constexpr float kFlashLength = 0.12f;  // game seconds
  static constexpr float kDebrisLength = 0.55f;

  int pieces = 8;
  float speed = 14.0f;     // of the fastest piece, world units a second before the blast's scale
  float flashSize = 3.6f;  // across, at its brightest
  float shake = 0.0f;      // strength of the kick

  void Awake() override;
  void Update() override;

 private:
  struct Piece {
    engine::Ref<engine::GameObject> object;
    glm::vec2 velocity;
    float spin;  // degrees a second
  };

  void Scatter(uint32_t serial, int order);
  void PoseFlash();

  std::vector<Piece> debris_;
  engine::Ref<engine::GameObject> flash_;
  float age_ = 0.0f;
};

}  // namespace game
