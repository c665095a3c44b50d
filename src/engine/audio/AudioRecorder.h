#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/VoiceMixer.h"

namespace engine {

// The mix written to a WAV file (16-bit PCM stereo at the clips' rate) instead of a device. It
// moves on only when told to, so a headless run records in its own game time, not the wall
// clock's. The header's sizes are brought up to date with every write, so a run that is killed
// still leaves a file that plays up to its last frame.
class AudioRecorder : public VoiceMixer {
 public:
  // Throws std::runtime_error with a one-line reason when the file cannot be written. A silent
  // recorder mixes as usual, so voices start and end as they would, but writes silence: a muted
  // run records what it lets the player hear.
  explicit AudioRecorder(const std::string& path, bool silent = false);

  // Renders and writes the next `seconds` of the mix; fractions of a frame carry over.
  void Advance(double seconds);

 private:
  void WriteHeader();

  std::ofstream file_;
  std::vector<int16_t> buffer_;
  double pending_ = 0;  // frames owed to the file
  uint32_t dataBytes_ = 0;
  bool silent_;
};

}  // namespace engine
