#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Mesh.h"

namespace game {

// Builds the strip mesh "MyLineMesh" for the mesh renderer beside it: SplitMesh quads one
// unit wide, stacked along forward, with texture across the strip and along it.
class StripMeshBuilder : public engine::Behaviour {
 public:
  static constexpr int kMaxSplit = 1024;
  std::shared_ptr<engine::Mesh> mesh;
  int SplitMesh = 1;  // 1..kMaxSplit

  void Start() override;
};

}  // namespace game
