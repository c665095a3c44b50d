// Draws a world to the canvas: the active camera's world graphics, then the screen graphics in
// sorting order, and the notice that progress is not being saved; also saves screenshots.

#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/ScreenGraphic.h"
#include "engine/render/WorldGraphic.h"

namespace engine {

namespace {

// Destroyed components leave dead handles behind; they are dropped here rather than in the
// listener, since the world does not report components it drops on shutdown.
template <class E>
void DropDead(std::vector<E>& entries) {
  std::erase_if(entries, [](const E& entry) { return !entry.ref; });
}

// Those of the entries that are shown, in drawing order: by sortingOrder, then as they came.
template <class Entries, class Order>
void ListShown(Entries& entries, Order& order) {
  DropDead(entries);
  order.clear();
  for (auto& entry : entries) {
    auto* item = entry.ref.get();
    if (item->isActiveAndEnabled()) order.push_back({item->sortingOrder, entry.sequence, item});
  }
  // No two entries share a sequence, so equal sortingOrder values still have one definite order
  // and the unstable std::sort cannot make them swap between frames.
  std::sort(order.begin(), order.end());
}

}  // namespace

// The registry starts empty and world_ null, so nothing is listed until the first Render attaches
// its world.
Renderer::Renderer(SDL_Renderer* sdl, int canvasWidth, int canvasHeight)
    : sdl_(sdl),
      width_(canvasWidth),
      height_(canvasHeight),
      textures_(sdl),
      fonts_(sdl),
      registry_(std::make_shared<Registry>()) {}

Renderer::~Renderer() = default;

// Files a component under the first kind it matches and ignores those that match none. The one
// counter serves all lists, so sequence grows in the order components were added.
void Renderer::Registry::Add(Component& component) {
  if (auto* camera = dynamic_cast<Camera*>(&component)) {
    cameras.push_back({camera, nextSequence++});
  } else if (auto* graphic = dynamic_cast<WorldGraphic*>(&component)) {
    graphics.push_back({graphic, nextSequence++});
  } else if (auto* screen = dynamic_cast<ScreenGraphic*>(&component)) {
    screens.push_back({screen, nextSequence++});
  }
}

void Renderer::Attach(World& world) {
  world_ = &world;
  // A fresh registry drops the previous one's last strong reference, so a listener left on an
  // earlier world finds its weak pointer expired and does nothing.
  registry_ = std::make_shared<Registry>();
  // The listener reports only later additions, so components that already exist are listed here
  // first and get the lower sequences.
  for (const auto& object : world.objects()) {
    for (const auto& component : object->components()) registry_->Add(*component);
  }
  std::weak_ptr<Registry> registry = registry_;
  world.AddComponentListener([registry](Component& component, bool added) {
    // Removals are ignored here because ListShown and ActiveCamera drop dead handles before they
    // use a list.
    if (auto live = registry.lock(); live && added) live->Add(component);
  });
}

void Renderer::Render(World& world, const SDL_Rect* only) {
  if (&world != world_) Attach(world);
  // Null turns clipping off. The clip is not reset afterwards, so each Render has to set it, even
  // for a full frame.
  SDL_RenderSetClipRect(sdl_, only);
  Camera* camera = ActiveCamera();
  Rgba background = camera ? camera->backgroundColor : Rgba{0, 0, 0, 255};
  SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, 255);
  if (only) {
    // A clear would ignore the clip.
    const SDL_FRect part{float(only->x), float(only->y), float(only->w), float(only->h)};
    // Without blending the fill replaces the old pixels, as a clear would.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    DrawCalls::FillRect(sdl_, &part);
  } else {
    DrawCalls::Clear(sdl_);
  }
  // With no active camera the frame is black and world graphics are skipped, but screen graphics
  // still draw.
  if (camera) DrawWorld(*camera);
  DrawScreen();
  SDL_RenderFlush(sdl_);
}

void Renderer::DrawNotice(const std::string& text) {
  constexpr int kPadding = 18;
  // As large as fits on one line, up to a readable size.
  const int room = width_ - 2 * kPadding;
  int size = 34;
  // Text width grows roughly with font size, so one proportional step is enough: 2000 pixels wide
  // at size 34 with room for 1044 gives 34 * 1044 / 2000 = 17. Below 12 it stops shrinking, and
  // the text may then be wider than the strip.
  if (int wide = fonts_.Measure(text, size, true); wide > room)
    size = std::max(12, size * room / wide);
  const TextureView* label = fonts_.Get(text, size, true);
  const int height = fonts_.LineHeight(size, true) + 2 * kPadding;
  SDL_FRect strip{0, 0, float(width_), float(height)};
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, 150, 20, 20, 255);
  DrawCalls::FillRect(sdl_, &strip);
  if (label) {
    // Text wider than the canvas starts at the left edge instead of at a negative x, so its
    // beginning stays readable.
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
    // Dropping dead entries keeps the rest in order, so the earliest listed camera that is active
    // wins.
    if (entry.ref->isActiveAndEnabled()) return entry.ref.get();
  }
  return nullptr;
}

void Renderer::DrawWorld(const Camera& camera) {
  // The order list holds raw pointers and is rebuilt from the live handles on each call; none of
  // them may be used in a later frame.
  ListShown(registry_->graphics, worldOrder_);
  for (auto& sorted : worldOrder_) sorted.item->Draw(*this, camera);
}

void Renderer::DrawScreen() {
  ListShown(registry_->screens, screenOrder_);
  for (auto& sorted : screenOrder_) sorted.item->Draw(*this);
}

void Renderer::DrawGeometry(const TextureView* view, bool additive,
                            const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>& indices) {
  if (indices.empty()) return;
  SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // SDL takes the blend mode of textured triangles from the texture and that of plain ones from
  // the renderer. It is set before each draw since a texture may be shared by normal and additive
  // graphics.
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
  // When no resize is needed, sized is the same surface as shot, which is why the frees below
  // compare the two.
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
  // Reads back from the current render target, so this has to run while the finished frame is
  // still there.
  bool ok =
      SDL_RenderReadPixels(sdl_, &all, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (!ok) Log::Error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
  // SDL's linear stretch needs both surfaces in the same 32-bit format, hence RGBA32 for each.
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
