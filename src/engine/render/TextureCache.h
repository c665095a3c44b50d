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

  // Sets tint and blend mode for the next copy; additive adds the pixels' light to what is
  // under them.
  void Prepare(Rgba tint, bool additive = false) const;
};

// One texture per sprite for one SDL renderer, made on first use with linear filtering. Destroy
// the cache before the SDL renderer: it frees its textures itself.
//
// The software renderer turns a texture on every copy, which is slow and allocates; for it the
// cache also keeps sprites turned by whole degrees, the least recently used going first.
class TextureCache {
 public:
  static constexpr size_t kTurnedCapacity = 256;

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null when the sprite has no pixels or the texture cannot be made.
  const TextureView* Get(const std::shared_ptr<Sprite>& sprite);
  size_t size() const { return entries_.size(); }
  // The sprite turned counter-clockwise by `degrees` (whole degrees, any sign) after mirroring;
  // the texture is the bounding box of the turned image, centred where the image's centre was.
  const TextureView* Turned(const std::shared_ptr<Sprite>& sprite, int degrees, bool mirrorX,
                            bool mirrorY);
  bool software() const { return software_; }
  // A texture of one see-through colour and size, for the software renderer: it copies such a
  // texture about twice as fast as it blends a filled rect. The last few are kept.
  const TextureView* Solid(Rgba color, int width, int height);

  // Uploads a bitmap as a linearly filtered texture; the caller owns the result.
  static TextureView Upload(SDL_Renderer* renderer, const Bitmap& bitmap);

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
  TextureView Turn(const Sprite& sprite, int degrees, bool mirrorX, bool mirrorY) const;

  struct SolidEntry {
    uint32_t color;
    int width, height;
    TextureView view;
  };
  static constexpr size_t kSolidCapacity = 4;

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::list<SolidEntry> solids_;  // most recently used first
  std::unordered_map<const Sprite*, Entry> entries_;
  TurnedList turned_;  // most recently used first
  std::unordered_map<TurnedKey, TurnedList::iterator, TurnedHash> turnedIndex_;
};

}  // namespace engine
