#include <iostream>
#include <string_view>

#include "app/CommandLine.h"
#include "app/Launcher.h"
#include "engine/platform/GlRendererProbe.h"

int main(int argc, char** argv) {
  // The game asks its own binary this, and only this, before it picks a renderer.
  if (argc == 2 && std::string_view(argv[1]) == engine::GlRendererProbe::kVerb) {
    engine::GlRendererProbe::PrintAndExit();
  }
  app::LaunchOptions options;
  if (auto status = app::CommandLine::Parse(argc, argv, options, std::cout, std::cerr)) {
    return *status;
  }
  return app::Launcher::Run(options, std::cout, std::cerr);
}
