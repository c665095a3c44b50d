#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// What a frame draws, call by call, without drawing it: between Begin and End every draw call
// made through DrawCalls is noted as a fingerprint and the pixels it may touch. End compares the
// frame with the one surveyed before and tells where the two can differ, so that a window
// redraws only that part of its kept canvas, or nothing when the frame is the same.
class FrameSurvey {
 public:
  FrameSurvey(int width, int height) : width_(width), height_(height) {}
  ~FrameSurvey();
  FrameSurvey(const FrameSurvey&) = delete;
  FrameSurvey& operator=(const FrameSurvey&) = delete;

  // Parts of the target, in canvas pixels and clipped to it.
  using Parts = std::vector<SDL_Rect>;

  void Begin();
  // The parts of the target where this frame can differ from the last one surveyed; none when
  // they are the same. The first frame differs everywhere.
  Parts End();
  // Surveys the frame `draw` makes when given no region, then has it draw each part where the
  // frame differs from the last one. Returns those parts; none when nothing was drawn.
  Parts Redraw(const std::function<void(const SDL_Rect* only)>& draw);
  // The next frame differs everywhere: for when the kept pixels are lost.
  void Forget() { last_.clear(); }
  // A target of another size keeps nothing of the last frame.
  void Resize(int width, int height);
  // Whether the opaque calls of the last frame surveyed (those that replace the pixels under
  // them, each within its own bounds) cover all of `part`: what is drawn there before them
  // cannot be seen.
  bool Covered(const SDL_Rect& part) const;

  // Noted by DrawCalls. A stretched or turned copy is `whole`: the software renderer samples a
  // clipped one a little differently from the full one, so it is redrawn whole or not at all.
  // An opaque call replaces every pixel it draws on.
  void Note(uint64_t fingerprint, SDL_FRect bounds, bool whole = false, bool opaque = false);
  void NoteEverywhere(uint64_t fingerprint);

 private:
  struct Call {
    uint64_t fingerprint;
    SDL_Rect bounds;
    bool whole;
    SDL_Rect covers;  // the pixels it surely replaces; empty when it blends
    bool operator==(const Call& other) const;
  };

  Parts ChangedCalls() const;
  SDL_Rect TakeInWholeCalls(SDL_Rect changed) const;

  int width_;
  int height_;
  std::vector<Call> last_;
  std::vector<Call> current_;
};

}  // namespace engine
