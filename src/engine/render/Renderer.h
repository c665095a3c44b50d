#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/CanvasSize.h"
#include "engine/render/FontCache.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Camera;
class Component;
class GameObject;
class ScreenGraphic;
class SideView;
class World;
struct WindowLayout;
class WorldGraphic;

// Draws a world onto a canvas-sized render target: the background of the first active camera,
// the world graphics in sortingOrder, then the screen graphics (such as canvases) in sortingOrder.
// Everything is drawn in canvas pixels, so the target must be the canvas size. The renderer
// keeps its own lists of cameras, world graphics and screen graphics,
// filled through the world's component listener; it serves the world of its first Render.
// Destroy it before the SDL renderer.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl, int canvasWidth = CanvasSize::kWidth,
                    int canvasHeight = CanvasSize::kHeight);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Only inside `only` when given: the rest of the target keeps what it holds. Without
  // `background` the camera's colour is not filled in first: for a part the frame's own opaque
  // drawing covers anyway.
  void Render(World& world, const SDL_Rect* only = nullptr, bool background = true);
  // The world's side views into the window's bars beside the canvas, in window pixels, over the
  // bars' black; only inside `only` when given. The target must be the window.
  void RenderSides(World& world, const WindowLayout& layout, const SDL_Rect* only = nullptr);
  // A strip across the top of the frame with one line of text, over everything drawn.
  void DrawNotice(const std::string& text);
  // Writes the current contents of the target (the last frame drawn) as a PNG, at the canvas
  // size or resampled to width x height.
  bool SaveScreenshot(const std::string& path);
  bool SaveScreenshot(const std::string& path, int width, int height);

  SDL_Renderer* sdl() const { return sdl_; }
  TextureCache& textures() { return textures_; }
  FontCache& fonts() { return fonts_; }
  ShapeCache& shapes() { return shapes_; }
  // Triangles of vertices, textured by view when given, blended normally or added as light.
  void DrawGeometry(const TextureView* view, bool additive, const std::vector<SDL_Vertex>& vertices,
                    const std::vector<int>& indices);

 private:
  template <class T>
  struct Entry {
    Ref<T> ref;
    uint64_t sequence;
  };
  // The world's listener holds this weakly, so a renderer may go before its world.
  struct Registry {
    std::vector<Entry<Camera>> cameras;
    std::vector<Entry<WorldGraphic>> graphics;
    std::vector<Entry<ScreenGraphic>> screens;
    std::vector<Entry<SideView>> sides;
    uint64_t nextSequence = 0;
    void Add(Component& component);
  };
  template <class T>
  struct Sorted {
    int order;
    uint64_t sequence;
    T* item;
    bool operator<(const Sorted& other) const {
      return order != other.order ? order < other.order : sequence < other.sequence;
    }
  };

  void Attach(World& world);
  Camera* ActiveCamera();
  void DrawWorld(const Camera& camera);
  void DrawScreen();

  SDL_Renderer* sdl_;
  int width_;
  int height_;
  TextureCache textures_;
  FontCache fonts_;
  ShapeCache shapes_;
  std::shared_ptr<Registry> registry_;
  World* world_ = nullptr;
  // Reused every frame so that drawing allocates nothing.
  std::vector<Sorted<WorldGraphic>> worldOrder_;
  std::vector<Sorted<ScreenGraphic>> screenOrder_;
  std::vector<Sorted<SideView>> sideOrder_;
};

}  // namespace engine
