#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/GlRendererProbe.h"

namespace engine {

// Which of SDL's renderers draws the window. OpenGL that Mesa runs on the CPU (llvmpipe, softpipe,
// swrast) spends several times the CPU of SDL's own software renderer on the same frames, so
// unless told otherwise the software renderer stands in for it. A driver named for the launch
// (SDL_RENDER_DRIVER, or SDL's hint of that name) comes first; then the `renderer` preference:
// `software`, `accelerated`, or `auto`, the default, which any other value reads as. When what
// OpenGL is here cannot be told, the software renderer draws: it works everywhere.
struct RendererChoice {
  static constexpr const char* kPreference = "renderer";

  enum class Kind {
    kNamedDriver,  // SDL creates the driver named for the launch
    kAccelerated,
    kSoftware,
  };

  Kind kind = Kind::kAccelerated;
  std::string reason;  // for the log

  // namedDriver: the launch's driver name, empty when none. glRenderer is called only when the
  // choice hangs on it.
  static RendererChoice Decide(const std::string& namedDriver,
                               const std::optional<std::string>& preference,
                               const std::function<GlRendererProbe::Answer()>& glRenderer);
  static bool IsCpuRasteriser(const std::string& glRenderer);
};

}  // namespace engine
