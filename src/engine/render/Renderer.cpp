#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/WorldGraphic.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Destroyed components leave dead handles behind; they are dropped here rather than in the
// listener, since the world does not report components it drops on shutdown.
template <class E>
void DropDead(std::vector<E>& entries) {
  std::erase_if(entries, [](const E& entry) { return !entry.ref; });
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, int canvasWidth, int canvasHeight)
    : sdl_(sdl),
      width_(canvasWidth),
      height_(canvasHeight),
      textures_(sdl),
      fonts_(sdl),
      registry_(std::make_shared<Registry>()) {}

Renderer::~Renderer() = default;

void Renderer::Registry::Add(Component& component) {
  if (auto* camera = dynamic_cast<Camera*>(&component)) {
    cameras.push_back({camera, nextSequence++});
  } else if (auto* graphic = dynamic_cast<WorldGraphic*>(&component)) {
    graphics.push_back({graphic, nextSequence++});
  } else if (auto* canvas = dynamic_cast<Canvas*>(&component)) {
    canvases.push_back({canvas, nextSequence++});
  }
}

void Renderer::Attach(World& world) {
  world_ = &world;
  registry_ = std::make_shared<Registry>();
  for (const auto& object : world.objects()) {
    for (const auto& component : object->components()) registry_->Add(*component);
  }
  std::weak_ptr<Registry> registry = registry_;
  world.AddComponentListener([registry](Component& component, bool added) {
    if (auto live = registry.lock(); live && added) live->Add(component);
  });
}

void Renderer::Render(World& world, const SDL_Rect* only) {
  if (&world != world_) Attach(world);
  SDL_RenderSetClipRect(sdl_, only);
  Camera* camera = ActiveCamera();
  Rgba background = camera ? camera->backgroundColor : Rgba{0, 0, 0, 255};
  SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, 255);
  if (only) {
    // A clear would ignore the clip.
    const SDL_FRect part{float(only->x), float(only->y), float(only->w), float(only->h)};
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    DrawCalls::FillRect(sdl_, &part);
  } else {
    DrawCalls::Clear(sdl_);
  }
  if (camera) DrawWorld(*camera);
  DrawCanvases();
  SDL_RenderFlush(sdl_);
}

void Renderer::DrawNotice(const std::string& text) {
  constexpr int kPadding = 18;
  // As large as fits on one line, up to a readable size.
  const int room = width_ - 2 * kPadding;
  int size = 34;
  if (int wide = fonts_.Measure(text, size, true); wide > room)
    size = std::max(12, size * room / wide);
  const TextureView* label = fonts_.Get(text, size, true);
  const int height = fonts_.LineHeight(size, true) + 2 * kPadding;
  SDL_FRect strip{0, 0, float(width_), float(height)};
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, 150, 20, 20, 255);
  DrawCalls::FillRect(sdl_, &strip);
  if (label) {
    SDL_FRect at{float(std::max(0, (width_ - label->width) / 2)), float(kPadding),
                 float(label->width), float(label->height)};
    label->Prepare(Rgba{255, 255, 255, 255});
    DrawCalls::Copy(sdl_, label->texture, nullptr, &at);
  }
  SDL_RenderFlush(sdl_);
}

Camera* Renderer::ActiveCamera() {
  DropDead(registry_->cameras);
  for (auto& entry : registry_->cameras) {
    if (entry.ref->isActiveAndEnabled()) return entry.ref.get();
  }
  return nullptr;
}

void Renderer::DrawWorld(const Camera& camera) {
  DropDead(registry_->graphics);
  worldOrder_.clear();
  for (auto& entry : registry_->graphics) {
    WorldGraphic* graphic = entry.ref.get();
    if (graphic->isActiveAndEnabled()) {
      worldOrder_.push_back({graphic->sortingOrder, entry.sequence, graphic});
    }
  }
  std::sort(worldOrder_.begin(), worldOrder_.end());
  for (auto& sorted : worldOrder_) sorted.item->Draw(*this, camera);
}

void Renderer::DrawCanvases() {
  DropDead(registry_->canvases);
  canvasOrder_.clear();
  for (auto& entry : registry_->canvases) {
    Canvas* canvas = entry.ref.get();
    if (canvas->isActiveAndEnabled()) {
      canvasOrder_.push_back({canvas->sortingOrder, entry.sequence, canvas});
    }
  }
  std::sort(canvasOrder_.begin(), canvasOrder_.end());
  for (auto& sorted : canvasOrder_) {
    DrawTree(sorted.item->gameObject(), RectTransform::CanvasSpace());
  }
}

void Renderer::DrawTree(GameObject& object, const RectTransform::Space& space) {
  for (const auto& component : object.components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && graphic->enabled()) graphic->Draw(*this, space);
  }
  for (Transform* child : object.transform().children()) {
    GameObject& next = child->gameObject();
    // A nested canvas is drawn on its own, by its own order.
    if (!next.activeInHierarchy() || next.GetComponent<Canvas>()) continue;
    auto* rect = next.GetComponent<RectTransform>();
    DrawTree(next, rect ? rect->Place(space) : RectTransform::CanvasSpace());
  }
}

void Renderer::DrawGeometry(const TextureView* view, bool additive,
                            const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>& indices) {
  if (indices.empty()) return;
  SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (view) {
    SDL_SetTextureBlendMode(view->texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(sdl_, mode);
  }
  DrawCalls::Geometry(sdl_, view ? view->texture : nullptr, vertices.data(),
                      static_cast<int>(vertices.size()), indices.data(),
                      static_cast<int>(indices.size()));
}

bool Renderer::SaveScreenshot(const std::string& path) {
  return SaveScreenshot(path, width_, height_);
}

bool Renderer::SaveScreenshot(const std::string& path, int width, int height) {
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* sized =
      shot && (width != width_ || height != height_)
          ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
          : shot;
  if (!shot || !sized) {
    Log::Error(std::string("screenshot: no memory for the image: ") + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return false;
  }
  SDL_Rect all{0, 0, width_, height_};
  bool ok =
      SDL_RenderReadPixels(sdl_, &all, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (!ok) Log::Error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
  if (ok && sized != shot && SDL_SoftStretchLinear(shot, nullptr, sized, nullptr) != 0) {
    Log::Error(std::string("screenshot: cannot resize the frame: ") + SDL_GetError());
    ok = false;
  }
  if (ok && IMG_SavePNG(sized, path.c_str()) != 0) {
    Log::Error("screenshot: cannot write " + path + ": " + IMG_GetError());
    ok = false;
  }
  if (sized != shot) SDL_FreeSurface(sized);
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
