/*
 * Chooses the renderer by a chain of early returns, each giving its kind together with the words
 * for the log. Decide goes from the launch's driver name to the preference and only then calls the
 * probe, whose answer IsCpuRasteriser sorts into CPU or not. Nothing is stored between calls.
 */
#include "engine/platform/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Printable.h"

namespace engine {

bool RendererChoice::IsCpuRasteriser(const std::string& glRenderer) {
  std::string lower = glRenderer;
  // The lambda takes unsigned char because std::tolower is undefined for the negative values a
  // plain char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  // Mesa's classic swrast calls itself "Software Rasterizer".
  constexpr std::array kNames = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};
  return std::any_of(kNames.begin(), kNames.end(),
                     [&](const char* name) { return lower.find(name) != std::string::npos; });
}

RendererChoice RendererChoice::Decide(const std::string& namedDriver,
                                      const std::optional<std::string>& preference,
                                      const std::function<GlRendererProbe::Answer()>& glRenderer) {
  if (!namedDriver.empty()) {
    return {Kind::kNamedDriver, "SDL_RENDER_DRIVER=" + namedDriver + " names it"};
  }
  const std::string asked = preference.value_or("auto");
  if (asked == "software") return {Kind::kSoftware, "the preferences ask for it"};
  if (asked == "accelerated") return {Kind::kAccelerated, "the preferences ask for it"};
  // Added to each reason below, so a misspelt preference shows in the log though it is treated as
  // auto.
  const std::string unknown =
      asked == "auto" ? "" : "; the preference renderer = " + asked + " is not one it knows";
  const GlRendererProbe::Answer answer = glRenderer();
  // No renderer means the question failed and gives software; an empty one, tested below, means no
  // OpenGL and gives accelerated.
  if (!answer.renderer) {
    return {Kind::kSoftware,
            "which OpenGL is here could not be told (" + answer.failure + ")" + unknown};
  }
  const std::string gl = Printable(*answer.renderer);
  if (gl.empty())
    return {Kind::kAccelerated, "no OpenGL behind the accelerated renderer" + unknown};
  if (IsCpuRasteriser(gl)) {
    return {Kind::kSoftware, "OpenGL here is " + gl + ", which draws on the CPU" + unknown};
  }
  return {Kind::kAccelerated, "OpenGL here is " + gl + unknown};
}

}  // namespace engine
