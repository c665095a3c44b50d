#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What OpenGL calls itself here, asked of a short-lived process of the game's own binary. Once a
// driver's libraries are loaded they stay loaded (Mesa's hold some 80 MiB), so the game itself
// never loads them only to ask: the answer may well be that the software renderer draws.
class GlRendererProbe {
 public:
  // The one argument that makes the binary print the name and exit.
  static constexpr const char* kVerb = "--print-gl-renderer";
  // SDL's accelerated renderer, asked for alike in the probe and in the game.
  static constexpr Uint32 kAcceleratedFlags =
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;

  struct Answer {
    // GL_RENDERER of the accelerated renderer; empty when that renderer is not OpenGL or could
    // not be made; none when the probe itself failed.
    std::optional<std::string> renderer;
    std::string failure;  // why there is none, for the log
  };

  // The game's own binary with kVerb.
  static std::vector<std::string> OwnCommand();
  // Runs command (a path and its arguments, no shell) and takes the first line it prints, if it
  // exits at once with status 0 within timeout; a probe still running then is killed.
  static Answer Ask(const std::vector<std::string>& command, std::chrono::milliseconds timeout);
  // The probe's side: prints the accelerated renderer's GL_RENDERER, or an empty line, and ends
  // the process without the driver's clean-up, which is of no use and may hang.
  [[noreturn]] static void PrintAndExit();
};

}  // namespace engine
