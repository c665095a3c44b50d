/*
 * Turns the arguments into a filled LaunchOptions or an exit status. The options are declared
 * first, bound by reference to fields of the caller's struct, so the CLI11 parse writes straight
 * into them. The window size and the seed's presence are worked out after the parse, as are the
 * words of the settings command. Help and version text goes to out with status 0, and bad
 * arguments give one line on err with status 2.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/Printable.h"

namespace app {

namespace {

std::optional<SDL_Point> ParseWindowSize(const std::string& text) {
  int w = 0, h = 0, used = 0;
  // %n stores how many characters were read, so trailing text is refused: "540x960px" matches both
  // numbers but gives used = 7 against a size of 9.
  if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &used) != 2 || used != int(text.size())) {
    return std::nullopt;
  }
  // Both bounds are inclusive: 100x16384 passes, 99x960 does not.
  if (w < 100 || h < 100 || w > 16384 || h > 16384) return std::nullopt;
  return SDL_Point{w, h};
}

// A count or a length above 0, checked here because CLI11's own range check prints the whole
// range of a double.
template <typename T>
CLI::Validator Positive(const std::string& what) {
  // An empty string tells CLI11 the value is good; other text becomes the parse error. The lambda
  // copies what, since it runs during the parse, after Positive has returned.
  return CLI::Validator(
      [what](std::string& text) -> std::string {
        T value{};
        const char* end = text.data() + text.size();
        auto [ptr, error] = std::from_chars(text.data(), end, value);
        // The whole text must be the number: "5s" stops before end, as does "1.5" for an integer.
        // A double may read "inf", which isfinite refuses.
        if (error == std::errc() && ptr == end && value > 0 && std::isfinite(double(value))) {
          return "";
        }
        return "takes " + what + " above 0, not '" + text + "'";
      },
      "POSITIVE");
}

}  // namespace

std::optional<int> CommandLine::Parse(int argc, const char* const* argv, LaunchOptions& options,
                                      std::ostream& out, std::ostream& err) {
  CLI::App cli("A top-down road-combat arcade game.", "varrowdeck");
  // Set before the subcommand is added, because subcommands inherit it; settings turns it off
  // again for itself.
  cli.fallthrough();
  std::string window;
  options.app.firstScene = "Main";
  // Options of the game and of its `settings` command alike.
  auto addShared = [&options](CLI::App& app) {
    app.add_option("--data-dir", options.dataDir, "Folder of the saved game");
    app.add_option("--config", options.configPath, "Build settings file to use");
    app.add_flag("--verbose", options.verbose, "Debug log lines");
  };
  addShared(cli);
  cli.add_option("--scene", options.app.firstScene, "Scene to start in")
      ->check(CLI::IsMember({"Main", "Play", "Effects"}));
  auto* seed = cli.add_option("--seed", options.seed, "Seed of the random draws");
  cli.add_flag("--mute", options.app.mute, "No sound");
  cli.set_version_flag("--version", "varrowdeck " VARROWDECK_VERSION, "Print the version");
  cli.add_flag("--fullscreen", options.app.fullscreen, "Fill the screen (remembered, as F11 is)");
  cli.add_option("--window", window, "Window size, WIDTHxHEIGHT");
  auto* headless = cli.add_flag("--headless", options.app.headless,
                                "No window, fixed 1/60 s frames, simulated clock");
  auto* seconds = cli.add_option("--seconds", options.app.seconds, "Stop after S seconds")
                      ->check(Positive<double>("a number of seconds"));
  auto* frames = cli.add_option("--frames", options.app.frames, "Stop after N frames")
                     ->check(Positive<int64_t>("a whole number of frames"));
  // Giving both limits is a parse error.
  seconds->excludes(frames);
  cli.add_option("--screenshot", options.app.screenshot, "Save the last frame as a PNG");
  cli.add_option("--audio-out", options.app.audioOut, "Write the sound, in game time, to FILE.wav")
      ->needs(headless);
  cli.add_option("--record", options.app.recordPath, "Write the input events by frame to FILE");
  cli.add_option("--replay", options.replayPath, "Play the input events of FILE");
  cli.add_option("--trace", options.app.tracePath, "Write scene loads, settings writes and texts");
  cli.add_option("--frame-stats", options.app.frameStatsPath,
                 "Write each frame's work, present and wait times (ms) to FILE");
  cli.add_flag("--no-video-ads", options.noVideoAds, "Every video ad fails, as with no network");
  cli.add_flag("--autoplay", options.autoplay, "Let the built-in driver play");

  auto* settings = cli.add_subcommand(
      "settings",
      "Read or change the saved game: list | get KEY | set KEY int|float|string VALUE | backup "
      "FILE | restore FILE");
  // Every other word is the command's own, in order, even one that starts with a dash as a
  // negative number or a string may: its own options are taken here, not by the game's.
  settings->fallthrough(false)->allow_extras();
  addShared(*settings);

  // Help and version requests derive from ParseError, so their handlers must come first, or they
  // would end with status 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << cli.help();
    return 0;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    err << "varrowdeck: " << engine::Printable(e.what()) << " (see --help)\n";
    return 2;
  }
  // An empty text leaves windowSize as it was.
  if (!window.empty() && !(options.app.windowSize = ParseWindowSize(window))) {
    err << "varrowdeck: --window takes WIDTHxHEIGHT, such as 540x960\n";
    return 2;
  }
  // Tells an explicit --seed 0 from no seed, for which the launcher draws a random one.
  options.seedGiven = seed->count() > 0;
  options.settingsCommand = settings->parsed();
  // The verb comes first: `settings set TotalCoins int 5` leaves set, TotalCoins, int, 5.
  options.settingsArgs = settings->remaining();
  return std::nullopt;
}

}  // namespace app
