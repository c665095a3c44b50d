#pragma once

#include <SDL.h>

namespace engine {

class FrameSurvey;

// The SDL draw calls that put pixels on the target, made through here so that a frame can be
// surveyed instead of drawn: while a survey listens, each call is only noted (what it would
// draw, with which texture, tint and blending, and where) and the target is left alone.
// Setting colours, tints and blend modes goes to SDL directly: a call notes the state it meets.
class DrawCalls {
 public:
  static void Clear(SDL_Renderer* sdl);
  static void Copy(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Rect* src,
                   const SDL_FRect* dst);
  static void CopyEx(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Rect* src,
                     const SDL_FRect* dst, double degrees, const SDL_FPoint* centre,
                     SDL_RendererFlip flip);
  static void FillRect(SDL_Renderer* sdl, const SDL_FRect* rect);
  static void FillRects(SDL_Renderer* sdl, const SDL_FRect* rects, int count);
  static void Geometry(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int count, const int* indices, int indexCount);

 private:
  friend class FrameSurvey;
  static inline FrameSurvey* listener_ = nullptr;
};

}  // namespace engine
