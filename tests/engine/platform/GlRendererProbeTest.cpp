/*
 * Runs small shell scripts in place of the real probe and checks what is made of their output,
 * exit and running time. Ask turns a command and a timeout into an Answer that holds either a
 * renderer name or a failure text. The last test passes that Answer through
 * RendererChoice::Decide, so probe and decision are checked together.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/GlRendererProbe.h"
#include "engine/platform/RendererChoice.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Kind = RendererChoice::Kind;

// In the sleeping scripts "exec" replaces the shell, so the process that hangs is the very one
// that was started, not a child of it.
std::vector<std::string> Shell(const std::string& script) { return {"/bin/sh", "-c", script}; }

TEST(GlRendererProbe, TakesTheFirstLineOfAProbeThatEndsWell) {
  struct Case {
    std::vector<std::string> command;
    std::optional<std::string> expected;  // none: the probe failed
  };
  // A line is cut at 1024 characters: 100000 x's come back as 1024. Output counts only after exit
  // status 0, and an empty answer is still an answer, unlike none.
  const std::vector<Case> cases = {
      {Shell("echo 'llvmpipe (LLVM 15.0.6, 256 bits)'"), "llvmpipe (LLVM 15.0.6, 256 bits)"},
      {Shell("echo"), ""},
      {Shell("printf 'softpipe\\nnoise\\n'"), "softpipe"},
      {Shell("printf softpipe"), "softpipe"},
      {Shell("head -c 100000 /dev/zero | tr '\\0' x; echo"), std::string(1024, 'x')},
      {Shell("echo llvmpipe; exit 1"), std::nullopt},
      {Shell("echo llvmpipe; kill -SEGV $$"), std::nullopt},
      {Shell("exit 0"), ""},
      {{"/no/such/binary", "--print-gl-renderer"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.empty() ? "(no command)" : c.command.back());
    const GlRendererProbe::Answer answer = GlRendererProbe::Ask(c.command, 10s);
    EXPECT_EQ(answer.renderer, c.expected);
    // Just one side is filled: a failure text exists exactly when there is no renderer.
    EXPECT_EQ(answer.failure.empty(), answer.renderer.has_value());
  }
}

TEST(GlRendererProbe, AProbeThatHangsIsGivenUpOnAtTheTimeout) {
  const std::vector<std::vector<std::string>> hanging = {
      Shell("exec sleep 30"),
      Shell("echo llvmpipe; exec sleep 30"),  // answered, but never done
      Shell("exec 1>&-; exec sleep 30"),      // its output closed, still running
  };
  for (const auto& command : hanging) {
    SCOPED_TRACE(command.back());
    const auto start = std::chrono::steady_clock::now();
    const GlRendererProbe::Answer answer = GlRendererProbe::Ask(command, 300ms);
    // Far above the 300 ms timeout, to allow for a slow machine, and far below the 30 s sleep, so
    // waiting for the script to end would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_FALSE(answer.renderer);
    EXPECT_NE(answer.failure.find("300 ms"), std::string::npos) << answer.failure;
  }
}

TEST(GlRendererProbe, WhatTheProbeSaysChoosesTheRenderer) {
  struct Case {
    std::vector<std::string> command;
    std::chrono::milliseconds timeout;
    Kind expected;
  };
  // A failed probe leads to software even if it printed a graphics card's name first, as the
  // script ending in "exit 3" does.
  const std::vector<Case> cases = {
      {Shell("echo 'llvmpipe (LLVM 15.0.6, 256 bits)'"), 10s, Kind::kSoftware},
      {Shell("echo 'Mesa Intel(R) UHD Graphics 620 (KBL GT2)'"), 10s, Kind::kAccelerated},
      {Shell("echo"), 10s, Kind::kAccelerated},  // not OpenGL: SDL's accelerated renderer decides
      {Shell("echo 'AMD Radeon RX 6600'; exit 3"), 10s, Kind::kSoftware},
      {Shell("kill -ABRT $$"), 10s, Kind::kSoftware},
      {Shell("exec sleep 30"), 200ms, Kind::kSoftware},
      {{"/no/such/binary"}, 10s, Kind::kSoftware},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.back());
    const RendererChoice choice = RendererChoice::Decide(
        "", std::nullopt, [&] { return GlRendererProbe::Ask(c.command, c.timeout); });
    EXPECT_EQ(choice.kind, c.expected) << choice.reason;
  }
}

}  // namespace
}  // namespace engine
