#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/FrameSurvey.h"
#include "engine/render/Renderer.h"

namespace testing_support {

// One world drawn twice on the software renderer: into a kept canvas that is redrawn only
// where the frame survey finds a change, with no background where opaque drawing covers it, as
// the window does, and into one drawn whole.
class KeptCanvas {
 public:
  KeptCanvas();
  KeptCanvas(const KeptCanvas&) = delete;
  KeptCanvas& operator=(const KeptCanvas&) = delete;

  // Draws the world's frame on both; the parts of the kept canvas redrawn.
  engine::FrameSurvey::Parts Draw(engine::World& world);
  // The first row in which the two canvases differ, or -1 when they are the same.
  int FirstDifferentRow() const;
  engine::FrameSurvey& survey() { return survey_; }

 private:
  struct Target {
    Target();
    ~Target();
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
  };

  Target kept_;
  Target whole_;
  engine::FrameSurvey survey_;
};

}  // namespace testing_support
