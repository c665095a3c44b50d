/*
 * Hands the parsed options to Launcher::Run, unless Parse returns a status to exit with at once.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/Launcher.h"

int main(int argc, char** argv) {
  app::LaunchOptions options;
  if (auto status = app::CommandLine::Parse(argc, argv, options, std::cout, std::cerr)) {
    return *status;
  }
  return app::Launcher::Run(options, std::cout, std::cerr);
}
