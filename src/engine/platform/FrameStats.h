#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace engine {

// Where each frame's time went, one line a frame in milliseconds: `frame work present wait`.
// Presenting is the time in SDL_RenderPresent (a wait for the screen's refresh included), waiting
// the sleep that fills the frame out to its 60th of a second, and work everything else the frame
// did: the figure that says whether a machine keeps up.
class FrameStats {
 public:
  // Throws std::runtime_error when the file cannot be written.
  explicit FrameStats(const std::string& path);

  // The whole frame's time and the parts of it spent presenting and waiting, in seconds.
  void Write(int64_t frame, double frameSeconds, double presentSeconds, double waitSeconds);

 private:
  std::ofstream out_;
};

}  // namespace engine
