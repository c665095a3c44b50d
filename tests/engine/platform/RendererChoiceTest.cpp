/*
 * Checks how a renderer is picked from three inputs in falling order: the launch's driver name,
 * the stored preference, and the name that the accelerated renderer's OpenGL gives. The last comes
 * through a callback, which Decide calls only when the first two settle nothing. One table covers
 * the kind chosen and whether the callback ran; a second test checks that the reason text names
 * the deciding input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/RendererChoice.h"

namespace engine {
namespace {

using Kind = RendererChoice::Kind;

constexpr const char* kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
constexpr const char* kGpu = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";

TEST(RendererChoice, TheLaunchThenThePreferenceThenTheOpenGlBehindItChoose) {
  struct Case {
    const char* env;
    std::optional<std::string> preference;
    std::optional<std::string> gl;  // what the accelerated renderer's OpenGL calls itself
    Kind expected;
    bool asksForGl;
  };
  // Software names are found in any letter case, as "SWRAST" shows, while preference values must
  // match exactly. The Radeon name contains "LLVM" and still counts as accelerated, so that word
  // alone must not decide. An unknown preference such as "fast please" acts like "auto".
  const std::vector<Case> cases = {
      {"", std::nullopt, kLlvmpipe, Kind::kSoftware, true},
      {"", "auto", kLlvmpipe, Kind::kSoftware, true},
      {"", "auto", "softpipe", Kind::kSoftware, true},
      {"", "auto", "Gallium 0.4 on SWRAST", Kind::kSoftware, true},
      {"", "auto", "Software Rasterizer", Kind::kSoftware, true},
      {"", std::nullopt, kGpu, Kind::kAccelerated, true},
      {"", "auto", "AMD Radeon RX 6600 (navy_flounder, LLVM 15.0.6, DRM 3.49)", Kind::kAccelerated,
       true},
      {"", std::nullopt, "", Kind::kAccelerated, true},  // not OpenGL, or none at all
      {"", "fast please", kLlvmpipe, Kind::kSoftware, true},
      {"", "Software", kGpu, Kind::kAccelerated, true},  // values are written in lower case
      {"", "software", kGpu, Kind::kSoftware, false},
      {"", "accelerated", kLlvmpipe, Kind::kAccelerated, false},
      {"opengl", std::nullopt, kLlvmpipe, Kind::kNamedDriver, false},
      {"opengl", "software", kLlvmpipe, Kind::kNamedDriver, false},
      {"software", "accelerated", kGpu, Kind::kNamedDriver, false},
      // No answer: the software renderer works everywhere.
      {"", std::nullopt, std::nullopt, Kind::kSoftware, true},
      {"", "fast please", std::nullopt, Kind::kSoftware, true},
      {"", "accelerated", std::nullopt, Kind::kAccelerated, false},
      {"opengl", std::nullopt, std::nullopt, Kind::kNamedDriver, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("env '") + c.env + "', preference '" + c.preference.value_or("-") +
                 "', GL '" + c.gl.value_or("(no answer)") + "'");
    bool asked = false;
    // The flag is set only if Decide really calls back, which is how the table tells a decision
    // made without OpenGL from one that asked.
    const RendererChoice choice = RendererChoice::Decide(c.env, c.preference, [&] {
      asked = true;
      // A missing gl becomes a failed answer with a text. An empty gl is an answer without a
      // failure, so the two lead to different kinds: software and accelerated.
      return GlRendererProbe::Answer{c.gl, c.gl ? "" : "it hung"};
    });
    EXPECT_EQ(choice.kind, c.expected);
    EXPECT_EQ(asked, c.asksForGl);  // making the accelerated renderer just to ask costs a start-up
    EXPECT_FALSE(choice.reason.empty());
  }
}

TEST(RendererChoice, TheReasonNamesWhatDecided) {
  // OpenGL answers the same in each call, so only the launch and the preference change the reason.
  const auto reason = [](const char* env, std::optional<std::string> preference) {
    return RendererChoice::Decide(env, preference,
                                  [] {
                                    return GlRendererProbe::Answer{kLlvmpipe, ""};
                                  })
        .reason;
  };
  const auto unanswered =
      RendererChoice::Decide("", std::nullopt, [] {
        return GlRendererProbe::Answer{std::nullopt, "no answer within 3000 ms"};
      }).reason;
  EXPECT_NE(unanswered.find("no answer within 3000 ms"), std::string::npos);
  EXPECT_NE(reason("opengl", "software").find("SDL_RENDER_DRIVER=opengl"), std::string::npos);
  EXPECT_NE(reason("", "software").find("preferences"), std::string::npos);
  EXPECT_NE(reason("", std::nullopt).find(kLlvmpipe), std::string::npos);
  // An unknown value does not decide, but the reason still quotes it, so a misspelt preference can
  // be noticed.
  EXPECT_NE(reason("", "fast").find("renderer = fast"), std::string::npos);
}

}  // namespace
}  // namespace engine
