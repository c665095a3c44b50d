/*
 * Writes frame timings as text, a header when the file opens and then one line per call, turning
 * seconds into milliseconds.
 */
#include "engine/platform/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace engine {

FrameStats::FrameStats(const std::string& path) : out_(path) {
  if (!out_) throw std::runtime_error("cannot write the frame figures to " + path);
  out_ << "# frame work_ms present_ms wait_ms\n";
}

void FrameStats::Write(int64_t frame, double frameSeconds, double presentSeconds,
                       double waitSeconds) {
  // Clamped because separately measured parts can add up to slightly more than the whole; 16 ms
  // with 2 presenting and 10 waiting leaves 4.
  const double work = std::max(frameSeconds - presentSeconds - waitSeconds, 0.0);
  char line[96];
  std::snprintf(line, sizeof line, "%lld %.3f %.3f %.3f\n", static_cast<long long>(frame),
                work * 1000.0, presentSeconds * 1000.0, waitSeconds * 1000.0);
  out_ << line;
}

}  // namespace engine
