#include "engine/render/FrameSurvey.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawCalls.h"

namespace engine {

namespace {

// Filtering and anti-aliased edges may reach a pixel past the rectangle asked for.
constexpr int kMargin = 2;

SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect joined;
  SDL_UnionRect(&a, &b, &joined);
  return joined;
}

}  // namespace

bool FrameSurvey::Call::operator==(const Call& other) const {
  return fingerprint == other.fingerprint && SDL_RectEquals(&bounds, &other.bounds);
}

FrameSurvey::~FrameSurvey() {
  if (DrawCalls::listener_ == this) DrawCalls::listener_ = nullptr;
}

void FrameSurvey::Begin() {
  current_.clear();
  DrawCalls::listener_ = this;
}

void FrameSurvey::Note(uint64_t fingerprint, SDL_FRect bounds, bool whole) {
  const float left = std::min(bounds.x, bounds.x + bounds.w);
  const float top = std::min(bounds.y, bounds.y + bounds.h);
  const float right = std::max(bounds.x, bounds.x + bounds.w);
  const float bottom = std::max(bounds.y, bounds.y + bounds.h);
  // Far outside the target, or not a number: anywhere, to be safe.
  const float limit = 4.0f * float(std::max(width_, height_));
  if (!(std::abs(left) < limit && std::abs(top) < limit && std::abs(right) < limit &&
        std::abs(bottom) < limit)) {
    return NoteEverywhere(fingerprint);
  }
  const int x = int(std::floor(left)) - kMargin, y = int(std::floor(top)) - kMargin;
  current_.push_back(
      {fingerprint,
       {x, y, int(std::ceil(right)) + kMargin - x, int(std::ceil(bottom)) + kMargin - y},
       whole});
}

void FrameSurvey::NoteEverywhere(uint64_t fingerprint) {
  current_.push_back({fingerprint, {0, 0, width_, height_}, false});
}

std::optional<SDL_Rect> FrameSurvey::End() {
  if (DrawCalls::listener_ == this) DrawCalls::listener_ = nullptr;
  // Calls the two frames share at the start and at the end draw the same pixels in both, over
  // and under the same things; only the calls between them can make a difference.
  const size_t shorter = std::min(last_.size(), current_.size());
  size_t head = 0;
  while (head < shorter && last_[head] == current_[head]) ++head;
  size_t tail = 0;
  while (tail < shorter - head &&
         last_[last_.size() - 1 - tail] == current_[current_.size() - 1 - tail]) {
    ++tail;
  }
  std::optional<SDL_Rect> changed;
  for (const auto* calls : {&last_, &current_}) {
    for (size_t i = head; i + tail < calls->size(); ++i) {
      const SDL_Rect& bounds = (*calls)[i].bounds;
      changed = changed ? Joined(*changed, bounds) : bounds;
    }
  }
  if (changed) changed = TakeInWholeCalls(*changed);
  last_.swap(current_);
  if (!changed) return std::nullopt;
  const SDL_Rect target{0, 0, width_, height_};
  SDL_Rect visible;
  if (!SDL_IntersectRect(&*changed, &target, &visible)) return std::nullopt;
  return visible;
}

// Grows the changed part until no call that must be drawn whole reaches into it only in part.
SDL_Rect FrameSurvey::TakeInWholeCalls(SDL_Rect changed) const {
  for (bool grown = true; grown;) {
    grown = false;
    for (const Call& call : current_) {
      SDL_Rect joined = Joined(changed, call.bounds);
      if (call.whole && SDL_HasIntersection(&changed, &call.bounds) &&
          !SDL_RectEquals(&joined, &changed)) {
        changed = joined;
        grown = true;
      }
    }
  }
  return changed;
}

std::optional<SDL_Rect> FrameSurvey::Redraw(const std::function<void(const SDL_Rect* only)>& draw) {
  Begin();
  draw(nullptr);
  const std::optional<SDL_Rect> changed = End();
  if (changed) draw(&*changed);
  return changed;
}

}  // namespace engine
