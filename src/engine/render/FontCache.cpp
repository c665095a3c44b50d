#include "engine/render/FontCache.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Beyond this a size is a bug; glyph surfaces would be huge.
constexpr int kMaxSize = 512;

// Sizes out of range share one font and one entry: 0 is treated as 1, and 9999 as 512.
int ClampSize(int size) { return std::clamp(size, 1, kMaxSize); }

}  // namespace

// Hashes the text through its view, so a lookup copies no characters. The other fields are folded
// in to spread apart lines with the same words but a different look.
size_t FontCache::KeyHash::operator()(const KeyView& key) const {
  size_t h = std::hash<std::string_view>()(key.text);
  h ^= static_cast<size_t>(key.size) * 0x9E3779B97F4A7C15ull + (key.bold ? 0x51ED27 : 0);
  return h ^ (static_cast<size_t>(key.outline) << 40) ^ (static_cast<size_t>(key.color) * 31);
}

FontCache::FontCache(SDL_Renderer* renderer, size_t capacity, std::string regularPath,
                     std::string boldPath, size_t budget)
    : renderer_(renderer),
      capacity_(std::max<size_t>(capacity, 1)),
      budget_(budget),
      regularPath_(std::move(regularPath)),
      boldPath_(std::move(boldPath)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("SDL_ttf does not start, no text: ") + TTF_GetError());
}

// Must run while the renderer still exists, as destroying a renderer frees its textures too. Fonts
// are closed before TTF_Quit, which ends the library they belong to.
FontCache::~FontCache() {
  for (Entry& entry : lru_) SDL_DestroyTexture(entry.view.texture);
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ttfReady_) TTF_Quit();
}

TTF_Font* FontCache::Font(int size, bool bold) {
  if (!ttfReady_) return nullptr;
  auto key = std::make_pair(ClampSize(size), bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const std::string& path = bold ? boldPath_ : regularPath_;
  TTF_Font* font = TTF_OpenFont(path.c_str(), key.first);
  // One report covers all sizes and both weights; later failures are silent.
  if (!font && !reportedMissing_) {
    reportedMissing_ = true;
    Log::Error(std::string("cannot open font ") + path + " (" + TTF_GetError() +
               "); install fonts-dejavu-core. Text is not drawn.");
  }
  fonts_.emplace(key, font);  // a missing font is remembered too, so it is asked for once
  return font;
}

int FontCache::Measure(std::string_view text, int size, bool bold) {
  TTF_Font* font = Font(size, bold);
  if (!font || text.empty()) return 0;
  int w = 0, h = 0;
  // TTF wants a terminated string; lines are short, so a copy here is cheap and only happens
  // when a label's layout changes.
  TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
  return w;
}

int FontCache::LineHeight(int size, bool bold) {
  TTF_Font* font = Font(size, bold);
  // Without a font the size itself serves as the height, so layout still gets a positive number.
  return font ? TTF_FontHeight(font) : ClampSize(size);
}

int FontCache::LineSkip(int size, bool bold) {
  TTF_Font* font = Font(size, bold);
  return font ? TTF_FontLineSkip(font) : ClampSize(size);
}

const TextureView* FontCache::Get(std::string_view text, int size, bool bold, int outline,
                                  Rgba color) {
  if (text.empty()) return nullptr;
  const uint32_t packed =
      uint32_t(color.r) << 24 | uint32_t(color.g) << 16 | uint32_t(color.b) << 8 | color.a;
  KeyView key{text, ClampSize(size), bold, std::clamp(outline, 0, kMaxSize), packed};
  auto it = index_.find(key);
  if (it != index_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->view.texture ? &it->second->view : nullptr;
  }
  TextureView view = Render(key);
  if (!view.texture) return nullptr;  // not cached: no font means nothing to keep
  lru_.push_front(Entry{std::string(text), key.size, key.bold, key.outline, key.color, view});
  pixels_ += size_t(view.width) * size_t(view.height);
  index_.emplace(lru_.front().Key(), lru_.begin());
  Evict();
  return &lru_.front().view;
}

// Blended text comes out opaque in the colour asked for; its alpha is scaled here, in place in
// the alpha byte of each (32-bit) pixel: a counter's shadow is made anew every frame.
void FontCache::FadeBy(SDL_Surface* surface, uint8_t alpha) {
  const SDL_PixelFormat* format = surface->format;
  if (format->BytesPerPixel != 4 || format->Amask == 0 || SDL_LockSurface(surface) != 0) return;
  const Uint32 mask = format->Amask, shift = format->Ashift;
  for (int y = 0; y < surface->h; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 faded = ((row[x] & mask) >> shift) * alpha / 255;
      row[x] = (row[x] & ~mask) | (faded << shift);
    }
  }
  SDL_UnlockSurface(surface);
}

TextureView FontCache::Render(const KeyView& key) {
  TextureView view;
  TTF_Font* font = Font(key.size, key.bold);
  if (!font) return view;
  TTF_SetFontOutline(font, key.outline);
  const SDL_Color color{Uint8(key.color >> 24), Uint8(key.color >> 16), Uint8(key.color >> 8),
                        Uint8(key.color)};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::string(key.text).c_str(), color);
  // The font is shared with the measuring methods, so the outline is taken off again; left on, it
  // would change their results.
  TTF_SetFontOutline(font, 0);
  if (!surface) return view;
  if (color.a < 255) FadeBy(surface, color.a);
  view.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (view.texture) {
    SDL_SetTextureScaleMode(view.texture, SDL_ScaleModeLinear);
    view.width = surface->w;
    view.height = surface->h;
  }
  SDL_FreeSurface(surface);
  return view;
}

void FontCache::Evict() {
  // The newest stays, however large: it is about to be drawn.
  while (lru_.size() > capacity_ || (pixels_ > budget_ && lru_.size() > 1)) {
    index_.erase(lru_.back().Key());
    pixels_ -= size_t(lru_.back().view.width) * size_t(lru_.back().view.height);
    SDL_DestroyTexture(lru_.back().view.texture);
    lru_.pop_back();
  }
}

}  // namespace engine
