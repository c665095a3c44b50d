#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// What is left of a beaten boss: its charred hull (and turret, as it was turned) is shaken by a
// few more blasts, falls behind the car and rolls off the side of the road; a helicopter spins
// down instead of rolling. Looks only: the wreck is an object of its own, so the boss hides
// when it always has, and nothing here draws from the game's random stream.
class BossWreck : public engine::Behaviour {
 public:
  // The template of the blasts that go off on the wreck.
  static constexpr const char* kBlast = "BossBlast";
  static constexpr int kBlasts = 4;
  static constexpr float kLastBlast = 0.95f;  // game seconds after the killing hit
  static constexpr float kLength = 3.0f;      // gone by then at the latest

  // Leaves the wreck of boss where it stands, dressed in the pictures it shows.
  static engine::GameObject* Leave(engine::GameObject& boss);

  void Update() override;

 private:
  void Dress(engine::GameObject& boss);
  void CopyPictures(engine::GameObject& from, engine::GameObject& onto);
  void Blast();
  void Tumble(float dt);

  std::vector<engine::Ref<engine::SpriteRenderer>> pictures_;
  glm::vec2 hull_{1.0f, 1.0f};  // half the hull's size
  glm::vec3 scale_{1.0f};
  glm::vec2 velocity_{0.0f, 0.0f};
  float side_ = 1.0f;  // the road's edge it rolls to
  float roll_ = 0.0f;
  bool spins_ = false;
  float age_ = 0.0f;
  int blasts_ = 0;
};

}  // namespace game
