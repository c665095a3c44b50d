// Textures made from the game's bitmaps and sprites, in the renderer's own pixel layout; for the
// software renderer also sprites turned by whole degrees, kept in a bounded least-recently-used
// cache.

#include "engine/render/TextureCache.h"

#include <SDL2_rotozoom.h>

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// The layout textures are made in: the target's own, which the software renderer blits without
// reordering bytes. A window's canvas is RGBA32, like drawn art, which then goes up as it is; with
// no target (a headless surface) ARGB8888, what every SDL renderer takes first.
Uint32 TargetLayout(SDL_Renderer* renderer) {
  Uint32 target = SDL_PIXELFORMAT_ARGB8888;
  if (SDL_Texture* canvas = SDL_GetRenderTarget(renderer)) {
    SDL_QueryTexture(canvas, &target, nullptr, nullptr, nullptr);
  }
  // Only two layouts come out of this, both with alpha in the top byte, which IsOpaque relies on;
  // any other target falls back to ARGB8888.
  const bool bgr = target == SDL_PIXELFORMAT_ABGR8888 || target == SDL_PIXELFORMAT_XBGR8888;
  return bgr ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
}

// Stops at the first pixel whose alpha is below 255. Rows are stepped by pitch, in bytes, because
// a surface may pad them beyond its width.
bool IsOpaque(const SDL_Surface& argb) {
  for (int y = 0; y < argb.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(argb.pixels) +
                                                      static_cast<ptrdiff_t>(y) * argb.pitch);
    for (int x = 0; x < argb.w; ++x) {
      if ((row[x] >> 24) != 255) return false;
    }
  }
  return true;
}

TextureView UploadSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  TextureView view;
  const Uint32 layout = TargetLayout(renderer);
  // Either the caller's own surface, when its layout already fits, or a converted copy; only the
  // copy is freed at the end.
  SDL_Surface* native = !surface ? nullptr
                        : surface->format->format == layout
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, layout, 0);
  if (native) {
    view.texture =
        SDL_CreateTexture(renderer, layout, SDL_TEXTUREACCESS_STATIC, native->w, native->h);
    // SDL_UpdateTexture returns nonzero on failure; the texture then goes, so that the check below
    // reports it like a missing surface or a failed creation.
    if (view.texture && SDL_UpdateTexture(view.texture, nullptr, native->pixels, native->pitch)) {
      SDL_DestroyTexture(view.texture);
      view.texture = nullptr;
    }
  }
  if (!view.texture) {
    Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
  } else {
    SDL_SetTextureScaleMode(view.texture, SDL_ScaleModeLinear);
    view.width = native->w;
    view.height = native->h;
    view.opaque = IsOpaque(*native);  // alpha is the top byte in either layout
  }
  if (native && native != surface) SDL_FreeSurface(native);
  return view;
}

size_t Pixels(const TextureView& view) { return size_t(view.width) * size_t(view.height); }

}  // namespace

void TextureView::Prepare(Rgba tint, bool additive) const {
  // Multiplies two alphas in 0..255 and rounds to the nearest: 128 and 128 give (16384 + 127) /
  // 255 = 64, while 255 and 255 stay 255.
  const uint8_t shown = uint8_t((tint.a * alpha + 127) / 255);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, shown);
  // Even an opaque texture must blend once its overall alpha drops below 255, or it would cover
  // what is beneath it completely.
  bool blend = !opaque || shown < 255;
  SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : mode);
}

TextureView TextureCache::Upload(SDL_Renderer* renderer, const Bitmap& bitmap) {
  // An empty bitmap gives a blank view without logging an error.
  return bitmap.empty() ? TextureView{} : UploadSurface(renderer, bitmap.surface());
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // The flags are read only when the query succeeded, since info is uninitialised otherwise; a
  // failed query counts as not software.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

TextureCache::~TextureCache() {
  for (auto& [sprite, entry] : entries_) {
    if (entry.view.texture) SDL_DestroyTexture(entry.view.texture);
  }
  for (TurnedEntry& entry : turned_) {
    if (entry.view.texture) SDL_DestroyTexture(entry.view.texture);
  }
  // solid_ is not destroyed here: it is a copy whose texture handle belongs to one of these
  // entries, and freeing it too would free that texture twice.
  for (SolidEntry& entry : solids_) {
    if (entry.view.texture) SDL_DestroyTexture(entry.view.texture);
  }
}

const TextureView* TextureCache::Solid(Rgba color, int width, int height) {
  // Alpha is left out of the key, so a fade from 255 to 0 keeps finding the same entry; 16, 32, 48
  // becomes 0x102030 at any alpha.
  const uint32_t rgb = uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b;
  auto it = std::find_if(solids_.begin(), solids_.end(), [&](const SolidEntry& entry) {
    return entry.rgb == rgb && entry.width == width && entry.height == height;
  });
  if (it != solids_.end()) {
    solids_.splice(solids_.begin(), solids_, it);
  } else {
    // A failed fill is stored as well, so the same request returns null without another try until
    // the entry is pushed out.
    solids_.push_front({rgb, width, height, OpaqueFill(color, width, height)});
    while (solids_.size() > kSolidCapacity) {
      if (solids_.back().view.texture) SDL_DestroyTexture(solids_.back().view.texture);
      solids_.pop_back();
    }
  }
  if (!solids_.front().view.texture) return nullptr;
  // The alpha goes on a copy, leaving the stored entry unchanged. The copy is overwritten by the
  // next successful call, whatever colour that asks for.
  solid_ = solids_.front().view;
  solid_.alpha = color.a;
  return &solid_;
}

// Without an alpha channel and in the target's own layout, a copy at an alpha is the software
// renderer's fastest blend, faster than a see-through texture and far faster than a tinted one.
TextureView TextureCache::OpaqueFill(Rgba color, int width, int height) const {
  const bool bgr = TargetLayout(renderer_) == SDL_PIXELFORMAT_ABGR8888;
  TextureView view;
  view.texture =
      SDL_CreateTexture(renderer_, bgr ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_XRGB8888,
                        SDL_TEXTUREACCESS_STREAMING, width, height);
  void* pixels = nullptr;
  int pitch = 0;
  if (!view.texture || SDL_LockTexture(view.texture, nullptr, &pixels, &pitch) != 0) {
    Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
    if (view.texture) SDL_DestroyTexture(view.texture);
    return {};
  }
  // Filled in place: a screen-sized one is made on the way to a frame.
  const Uint32 value = bgr ? Uint32(color.b) << 16 | Uint32(color.g) << 8 | color.r
                           : Uint32(color.r) << 16 | Uint32(color.g) << 8 | color.b;
  // Every pixel is written because a locked texture's memory need not hold its earlier contents.
  // Rows start pitch bytes apart, which can be more than width * 4.
  for (int y = 0; y < height; ++y) {
    std::fill_n(reinterpret_cast<Uint32*>(static_cast<uint8_t*>(pixels) + ptrdiff_t(y) * pitch),
                width, value);
  }
  SDL_UnlockTexture(view.texture);
  SDL_SetTextureScaleMode(view.texture, SDL_ScaleModeLinear);
  view.width = width;
  view.height = height;
  view.opaque = true;
  return view;
}

const TextureView* TextureCache::Get(const std::shared_ptr<Sprite>& sprite) {
  if (!sprite) return nullptr;
  auto it = entries_.find(sprite.get());
  // A new sprite can be allocated at the address of a dead one. The weak pointer then no longer
  // locks to this sprite, and the old texture must go before a new entry can take the key.
  if (it != entries_.end() && it->second.owner.lock() != sprite) {
    if (it->second.view.texture) SDL_DestroyTexture(it->second.view.texture);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    // Sweeping only when a sprite is new keeps the usual lookup to a single find, while textures
    // of dead sprites still go before another is added.
    DropExpired();
    // An entry without a texture is kept too, so a sprite that failed is not uploaded again on
    // every draw.
    it = entries_.emplace(sprite.get(), Entry{sprite, Upload(renderer_, sprite->bitmap())}).first;
    const TextureView& view = it->second.view;
    // Pixels go only after a successful upload: 512 by 512 reaches the limit, 500 by 500 (250000)
    // does not. Release does nothing for a sprite without a generator.
    if (view.texture && view.width * view.height >= kReleasedArea) sprite->Release();
  }
  return it->second.view.texture ? &it->second.view : nullptr;
}

void TextureCache::DropExpired() {
  std::erase_if(entries_, [](auto& item) {
    if (!item.second.owner.expired()) return false;
    if (item.second.view.texture) SDL_DestroyTexture(item.second.view.texture);
    return true;
  });
}

size_t TextureCache::TurnedHash::operator()(const TurnedKey& key) const {
  size_t h = std::hash<const Sprite*>()(key.sprite);
  // Mirror is 0 to 3, so degrees * 4 + mirror differs for each pair: 90 degrees with mirror 1
  // gives 361.
  return h ^ (static_cast<size_t>(key.degrees * 4 + key.mirror) * 0x9E3779B97F4A7C15ull);
}

const TextureView* TextureCache::Turned(const std::shared_ptr<Sprite>& sprite, int degrees,
                                        bool mirrorX, bool mirrorY) {
  if (!sprite) return nullptr;
  // C++ keeps the sign in %, so 360 is added and the remainder taken again: -90 becomes 270 and
  // 725 becomes 5. Equal angles thus share one entry.
  TurnedKey key{sprite.get(), ((degrees % 360) + 360) % 360, (mirrorX ? 1 : 0) | (mirrorY ? 2 : 0)};
  auto it = turnedIndex_.find(key);
  if (it != turnedIndex_.end()) {
    if (it->second->owner.lock() == sprite) {
      // Splicing moves the node without invalidating iterators, so the one held in turnedIndex_
      // stays good.
      turned_.splice(turned_.begin(), turned_, it->second);
      return it->second->view.texture ? &it->second->view : nullptr;
    }
    // The stale entry has to leave first: emplace below does not replace an existing key, and the
    // index would keep pointing at the old entry.
    DropTurned(it->second);
  }
  turned_.push_front({key, sprite, Turn(*sprite, key.degrees, mirrorX, mirrorY)});
  turnedIndex_.emplace(key, turned_.begin());
  // A failed turn has a view of zero size and adds nothing here, but still counts towards
  // kTurnedCapacity.
  turnedPixels_ += Pixels(turned_.front().view);
  // The newest stays, however large: it is about to be drawn.
  while (turned_.size() > kTurnedCapacity || (turnedPixels_ > kTurnedBudget && turned_.size() > 1))
    DropTurned(std::prev(turned_.end()));
  return turned_.front().view.texture ? &turned_.front().view : nullptr;
}

// Keeps the list, the index and the pixel total in step. The list node is erased last because the
// key, size and texture are all read from it.
void TextureCache::DropTurned(TurnedList::iterator entry) {
  turnedPixels_ -= Pixels(entry->view);
  turnedIndex_.erase(entry->key);
  if (entry->view.texture) SDL_DestroyTexture(entry->view.texture);
  turned_.erase(entry);
}

TextureView TextureCache::Turn(const Sprite& sprite, int degrees, bool mirrorX,
                               bool mirrorY) const {
  // This draws the pixels again if Get had released them, and they then stay in the sprite.
  const Bitmap& source = sprite.bitmap();
  if (source.empty()) return {};
  // A zoom of -1 mirrors an axis without changing its scale. The result is a new surface, freed
  // below once uploaded.
  SDL_Surface* turned = rotozoomSurfaceXY(source.surface(), degrees, mirrorX ? -1.0 : 1.0,
                                          mirrorY ? -1.0 : 1.0, SMOOTHING_ON);
  if (!turned) return {};
  TextureView view = UploadSurface(renderer_, turned);
  SDL_FreeSurface(turned);
  return view;
}

}  // namespace engine
