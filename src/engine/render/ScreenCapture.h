#pragma once

#include <optional>
#include <string>

namespace engine {

// Screenshots game code asks for; the app takes the latest request once the frame is drawn and
// saves it at superSize times the window's size (headless: the window it would have opened).
class ScreenCapture {
 public:
  struct Request {
    std::string path;
    int superSize = 1;
  };

  static void Take(std::string path, int superSize = 1);
  // The request not yet served, which is then forgotten.
  static std::optional<Request> Pending();

 private:
  static inline std::optional<Request> pending_;
};

}  // namespace engine
