#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {

// Triangles in an object's own space: vertex positions, a texture coordinate per vertex (or
// none: the texture's corner), and three vertex indices per triangle.
struct Mesh {
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec2> uv;
  std::vector<int> triangles;
};

}  // namespace engine
