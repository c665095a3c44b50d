// Compares a frame's draw calls with the last frame's, call by call, to find the only parts of the
// canvas that can differ, so that a window redraws and shows just those.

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

SDL_Rect Joined(const std::vector<SDL_Rect>& parts) {
  SDL_Rect joined = parts.front();
  for (const SDL_Rect& part : parts) joined = Joined(joined, part);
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

// The calls of the two frames matched in order: a pixel that no unmatched call reaches is drawn
// by the same calls in the same order in both, so only the unmatched calls' bounds can differ.
// A call shown or hidden between them is found by looking a few calls ahead for the other's.
FrameSurvey::Parts FrameSurvey::ChangedCalls() const {
  constexpr size_t kLookAhead = 16;
  auto find = [](const std::vector<Call>& calls, size_t from, const Call& wanted) {
    for (size_t k = from; k < calls.size() && k < from + kLookAhead; ++k) {
      if (calls[k] == wanted) return k;
    }
    return calls.size();
  };
  Parts changed;
  size_t i = 0, j = 0;
  while (i < last_.size() && j < current_.size()) {
    if (last_[i] == current_[j]) {
      ++i, ++j;
      continue;
    }
    const size_t gone = find(last_, i + 1, current_[j]);
    const size_t added = find(current_, j + 1, last_[i]);
    if (gone < last_.size() && (added == current_.size() || gone - i <= added - j)) {
      for (; i < gone; ++i) changed.push_back(last_[i].bounds);
    } else if (added < current_.size()) {
      for (; j < added; ++j) changed.push_back(current_[j].bounds);
    } else {
      changed.push_back(last_[i++].bounds);
      changed.push_back(current_[j++].bounds);
    }
  }
  for (; i < last_.size(); ++i) changed.push_back(last_[i].bounds);
  for (; j < current_.size(); ++j) changed.push_back(current_[j].bounds);
  return changed;
}

FrameSurvey::Parts FrameSurvey::End() {
  if (DrawCalls::listener_ == this) DrawCalls::listener_ = nullptr;
  Parts parts = ChangedCalls();
  // Many small parts: one each is cheap to draw while they are few; beyond that, one part.
  constexpr size_t kMostParts = 48;
  if (parts.size() > kMostParts) parts = {Joined(parts)};
  // Parts that touch, or lie so close that one part costs less than two, become one.
  auto area = [](const SDL_Rect& r) { return int64_t(r.w) * r.h; };
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t a = 0; a < parts.size() && !merged; ++a) {
      for (size_t b = a + 1; b < parts.size() && !merged; ++b) {
        const SDL_Rect joined = Joined(parts[a], parts[b]);
        if (SDL_HasIntersection(&parts[a], &parts[b]) ||
            area(joined) <= 2 * (area(parts[a]) + area(parts[b]))) {
          parts[a] = TakeInWholeCalls(joined);
          parts.erase(parts.begin() + std::ptrdiff_t(b));
          merged = true;
        }
      }
    }
  }
  const SDL_Rect target{0, 0, width_, height_};
  Parts visible;
  for (const SDL_Rect& part : parts) {
    SDL_Rect grown = TakeInWholeCalls(part), inside;
    if (SDL_IntersectRect(&grown, &target, &inside)) visible.push_back(inside);
  }
  last_.swap(current_);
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

FrameSurvey::Parts FrameSurvey::Redraw(const std::function<void(const SDL_Rect* only)>& draw) {
  Begin();
  draw(nullptr);
  const Parts changed = End();
  for (const SDL_Rect& part : changed) draw(&part);
  return changed;
}

}  // namespace engine
