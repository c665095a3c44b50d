#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/render/Bitmap.h"

namespace engine {

class Sprite;

// A texture ready to draw and what drawing it needs to know.
struct TextureView {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool opaque = false;  // no pixel is see-through: drawn without blending when the tint is opaque
  // How see-through the whole texture is drawn, under the tint: lets one texture serve a colour
  // at every alpha.
  uint8_t alpha = 255;

  // Sets tint and blend mode for the next copy; additive adds the pixels' light to what is
  // under them.
  void Prepare(Rgba tint, bool additive = false) const;
};

// One texture per sprite for one SDL renderer, made on first use with linear filtering. Destroy
// the cache before the SDL renderer: it frees its textures itself. A large sprite (a backdrop, the
// road) lets its pixels go once they are in its texture, so they are not held twice.
//
// The software renderer turns a texture on every copy, which is slow and allocates; for it the
// cache also keeps sprites turned by whole degrees, the least recently used going first once
// there are more than kTurnedCapacity or they hold more than kTurnedBudget pixels.
class TextureCache {
 public:
  static constexpr size_t kTurnedCapacity = 256;
  static constexpr size_t kTurnedBudget = 1024 * 1024;  // a dozen cars at every angle they take
  static constexpr int kReleasedArea = 512 * 512;       // pixels; smaller sprites keep theirs

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null when the sprite has no pixels or the texture cannot be made.
  const TextureView* Get(const std::shared_ptr<Sprite>& sprite);
  size_t size() const { return entries_.size(); }
  size_t turnedPixels() const { return turnedPixels_; }
  // The sprite turned counter-clockwise by `degrees` (whole degrees, any sign) after mirroring;
  // the texture is the bounding box of the turned image, centred where the image's centre was.
  const TextureView* Turned(const std::shared_ptr<Sprite>& sprite, int degrees, bool mirrorX,
                            bool mirrorY);
  bool software() const { return software_; }
  // A texture of one see-through colour and size, for the software renderer: it copies such a
  // texture several times as fast as it blends a filled rect. One texture serves a colour at
  // every alpha (a fading screen shade would otherwise make one a frame); the last two are kept.
  // The view lasts until the next call.
  const TextureView* Solid(Rgba color, int width, int height);

  // Uploads a bitmap as a linearly filtered texture; the caller owns the result.
  static TextureView Upload(SDL_Renderer* renderer, const Bitmap& bitmap);
  // A texture of one colour and no alpha channel, in the target's layout, drawn see-through by
  // the view's alpha (the colour's): the software renderer's fastest blend. The caller owns it.
  static TextureView OpaqueFill(SDL_Renderer* renderer, Rgba color, int width, int height);

 private:
  struct Entry {
    std::weak_ptr<Sprite> owner;  // tells a reused address from the sprite the texture shows
    TextureView view;
  };
  struct TurnedKey {
    const Sprite* sprite;
    int degrees;
    int mirror;
    bool operator==(const TurnedKey&) const = default;
  };
  struct TurnedHash {
    size_t operator()(const TurnedKey& key) const;
  };
  struct TurnedEntry {
    TurnedKey key;
    std::weak_ptr<Sprite> owner;
    TextureView view;
  };
  using TurnedList = std::list<TurnedEntry>;

  void DropExpired();
  void DropTurned(TurnedList::iterator entry);
  TextureView Turn(const Sprite& sprite, int degrees, bool mirrorX, bool mirrorY) const;

  struct SolidEntry {
    uint32_t rgb;
    int width, height;
    TextureView view;
  };
  // Shades and flashes cover the whole canvas: each is a canvas of memory.
  static constexpr size_t kSolidCapacity = 2;

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::list<SolidEntry> solids_;  // most recently used first
  TextureView solid_;             // the last one asked for, at its alpha
  std::unordered_map<const Sprite*, Entry> entries_;
  TurnedList turned_;  // most recently used first
  size_t turnedPixels_ = 0;
  std::unordered_map<TurnedKey, TurnedList::iterator, TurnedHash> turnedIndex_;
};

}  // namespace engine
