// The draw calls every graphic goes through: each either draws with SDL or, while a frame is
// surveyed, only notes a fingerprint of what it would draw and the pixels it would touch.

#include "engine/render/DrawCalls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/FrameSurvey.h"

namespace engine {

namespace {

// Builds an FNV-1a hash byte by byte, so the order of the Add calls matters. Each method returns
// the object to let calls be chained.
class Fingerprint {
 public:
  // The kind goes in first, so that calls of different kinds with equal arguments still differ.
  explicit Fingerprint(uint64_t kind) { Add(kind); }

  template <class T>
  Fingerprint& Add(const T& value) {
    // Hashes the raw bytes of the value, so T must be a plain type without padding or pointers to
    // content.
    return Bytes(&value, sizeof value);
  }
  Fingerprint& Bytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    return *this;
  }
  // A texture stands for its pixels, which never change after it is made; its address may be
  // reused by a later texture, so each one is told apart by a number of its own.
  Fingerprint& Texture(SDL_Texture* texture) {
    // Zero is free to stand for no texture, as the numbers given out start at 1.
    if (!texture) return Add(uint64_t{0});
    static uintptr_t made = 0;
    void* number = SDL_GetTextureUserData(texture);
    if (!number) {
      // The number is stored in the user data pointer itself and is never followed as an address.
      // Any other use of a texture's user data would clash with it.
      number = reinterpret_cast<void*>(++made);
      SDL_SetTextureUserData(texture, number);
    }
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &mode);
    return Add(reinterpret_cast<uintptr_t>(number)).Add(r).Add(g).Add(b).Add(a).Add(mode);
  }
  Fingerprint& DrawColor(SDL_Renderer* sdl) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(sdl, &r, &g, &b, &a);
    return Add(r).Add(g).Add(b).Add(a);
  }
  // What a fill blends with: a clear ignores the blend mode, a copy the draw colour too.
  Fingerprint& DrawState(SDL_Renderer* sdl) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(sdl, &mode);
    return DrawColor(sdl).Add(mode);
  }
  Fingerprint& Source(const SDL_Rect* src) {
    // A null source means the whole texture, so it is hashed as a rectangle of -1s that no real
    // source has.
    return src ? Add(*src) : Add(SDL_Rect{-1, -1, -1, -1});
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

enum Kind : uint64_t { kClear = 1, kCopy, kCopyEx, kFill, kGeometry };

SDL_FRect Union(SDL_FRect a, const SDL_FRect& b) {
  // The far edges are worked out before a.x and a.y change, since they depend on the old values.
  // {0, 0, 10, 10} and {5, 5, 10, 10} give {0, 0, 15, 15}.
  const float right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
  a.x = std::min(a.x, b.x);
  a.y = std::min(a.y, b.y);
  a.w = right - a.x;
  a.h = bottom - a.y;
  return a;
}

// A turned copy stays within the circle its corners sweep about the centre of the turn.
SDL_FRect Swept(const SDL_FRect& dst, const SDL_FPoint* centre) {
  // The centre is relative to the corner of dst; null means its middle, as in SDL.
  const SDL_FPoint c{dst.x + (centre ? centre->x : dst.w / 2),
                     dst.y + (centre ? centre->y : dst.h / 2)};
  // The reach is the distance to the farthest corner. For a 6x8 copy at 0, 0 it is 5 about 3, 4,
  // which gives the square {-2, -1, 10, 10} for every angle.
  float reach = 0;
  for (float x : {dst.x, dst.x + dst.w}) {
    for (float y : {dst.y, dst.y + dst.h}) reach = std::max(reach, std::hypot(x - c.x, y - c.y));
  }
  return {c.x - reach, c.y - reach, 2 * reach, 2 * reach};
}

}  // namespace

void DrawCalls::Clear(SDL_Renderer* sdl) {
  if (!listener_) {
    SDL_RenderClear(sdl);
    return;
  }
  listener_->NoteEverywhere(Fingerprint(kClear).DrawColor(sdl).value());
}

void DrawCalls::Copy(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Rect* src,
                     const SDL_FRect* dst) {
  if (!listener_) {
    SDL_RenderCopyF(sdl, texture, src, dst);
    return;
  }
  Fingerprint print(kCopy);
  print.Texture(texture).Source(src);
  if (!dst) return listener_->NoteEverywhere(print.value());
  int w = src ? src->w : 0, h = src ? src->h : 0;
  if (!src) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // Compares the target size with the source size. The 0.01 tolerance absorbs float rounding: 64
  // pixels drawn at 64.005 are not stretched, at 65 they are.
  const bool stretched = std::abs(dst->w - float(w)) > 0.01f || std::abs(dst->h - float(h)) > 0.01f;
  listener_->Note(print.Add(*dst).value(), *dst, stretched);
}

void DrawCalls::CopyEx(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Rect* src,
                       const SDL_FRect* dst, double degrees, const SDL_FPoint* centre,
                       SDL_RendererFlip flip) {
  if (!listener_) {
    SDL_RenderCopyExF(sdl, texture, src, dst, degrees, centre, flip);
    return;
  }
  Fingerprint print(kCopyEx);
  print.Texture(texture).Source(src).Add(degrees).Add(flip);
  if (centre) print.Add(*centre);
  if (!dst) return listener_->NoteEverywhere(print.value());
  // A flip stays inside dst, so only a turn needs the wider area.
  listener_->Note(print.Add(*dst).value(), degrees == 0 ? *dst : Swept(*dst, centre), true);
}

void DrawCalls::FillRect(SDL_Renderer* sdl, const SDL_FRect* rect) {
  if (!listener_) {
    SDL_RenderFillRectF(sdl, rect);
    return;
  }
  Fingerprint print(kFill);
  print.DrawState(sdl);
  if (!rect) return listener_->NoteEverywhere(print.value());
  listener_->Note(print.Add(*rect).value(), *rect);
}

void DrawCalls::FillRects(SDL_Renderer* sdl, const SDL_FRect* rects, int count) {
  if (!listener_) {
    SDL_RenderFillRectsF(sdl, rects, count);
    return;
  }
  // Must come before rects[0] is read.
  if (count <= 0) return;
  // Shares its kind with FillRect, so a list of one rectangle has the same fingerprint as a single
  // fill of it.
  Fingerprint print(kFill);
  print.DrawState(sdl).Bytes(rects, sizeof *rects * size_t(count));
  SDL_FRect bounds = rects[0];
  for (int i = 1; i < count; ++i) bounds = Union(bounds, rects[i]);
  listener_->Note(print.value(), bounds);
}

void DrawCalls::Geometry(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Vertex* vertices,
                         int count, const int* indices, int indexCount) {
  if (!listener_) {
    SDL_RenderGeometry(sdl, texture, vertices, count, indices, indexCount);
    return;
  }
  if (count <= 0) return;
  Fingerprint print(kGeometry);
  // Untextured triangles blend by the renderer's mode, textured ones by the texture's.
  if (texture) {
    print.Texture(texture);
  } else {
    print.DrawState(sdl);
  }
  print.Bytes(vertices, sizeof *vertices * size_t(count));
  if (indices) print.Bytes(indices, sizeof *indices * size_t(indexCount));
  // Starts as an empty box at the first vertex and grows with each point: (0, 0), (10, 0) and (0,
  // 5) give 10 by 5. Vertices that no index uses count too, so the box may be larger than what is
  // drawn.
  SDL_FRect bounds{vertices[0].position.x, vertices[0].position.y, 0, 0};
  for (int i = 1; i < count; ++i) {
    bounds = Union(bounds, SDL_FRect{vertices[i].position.x, vertices[i].position.y, 0, 0});
  }
  listener_->Note(print.value(), bounds);
}

}  // namespace engine
