#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/render/TextureCache.h"

namespace engine {

// DejaVu fonts by pixel size, and text textures by (text, size, bold, outline, colour): white ones
// are tinted when drawn, coloured ones come out in their colour. The least recently used textures
// go once there are more than the bound or they hold more pixels than the budget, so a counter
// that changes every frame cannot fill memory. Without the font files nothing is drawn.
class FontCache {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr size_t kDefaultCapacity = 512;
  // Pixels, a canvas's worth: a screen's labels with their outlines and shadows fit twice over.
  static constexpr size_t kDefaultBudget = 2048 * 1024;

  explicit FontCache(SDL_Renderer* renderer, size_t capacity = kDefaultCapacity,
                     std::string regularPath = kRegularPath, std::string boldPath = kBoldPath,
                     size_t budget = kDefaultBudget);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Text in colour (white by default, to tint when drawn); outline > 0 gives the glyphs grown by
  // that many pixels (for an outline drawn behind). Null for empty text or when there is no font.
  const TextureView* Get(std::string_view text, int size, bool bold, int outline = 0,
                         Rgba color = Rgba{255, 255, 255, 255});
  // Width in pixels of one line of text.
  int Measure(std::string_view text, int size, bool bold);
  int LineHeight(int size, bool bold);  // height of a rendered line
  int LineSkip(int size, bool bold);    // distance between baselines
  size_t size() const { return lru_.size(); }
  size_t pixels() const { return pixels_; }  // in the textures kept

 private:
  struct KeyView {
    std::string_view text;
    int size;
    bool bold;
    int outline;
    uint32_t color;  // RGBA packed
    bool operator==(const KeyView&) const = default;
  };
  struct KeyHash {
    size_t operator()(const KeyView& key) const;
  };
  struct Entry {
    std::string text;  // the index's key views point in here; list nodes never move
    int size;
    bool bold;
    int outline;
    uint32_t color;
    TextureView view;
    KeyView Key() const { return {text, size, bold, outline, color}; }
  };
  using Lru = std::list<Entry>;

  TTF_Font* Font(int size, bool bold);
  TextureView Render(const KeyView& key);
  static void FadeBy(SDL_Surface* surface, uint8_t alpha);
  void Evict();

  SDL_Renderer* renderer_;
  size_t capacity_;
  size_t budget_;
  size_t pixels_ = 0;
  bool ttfReady_ = false;
  std::string regularPath_;
  std::string boldPath_;
  bool reportedMissing_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  Lru lru_;  // most recently used first
  std::unordered_map<KeyView, Lru::iterator, KeyHash> index_;
};

}  // namespace engine
