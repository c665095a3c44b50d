#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class EventSystem;

// Input events by frame, as --record writes them and --replay reads them:
//   <frame> press|release|click <object>
//   <frame> value <object> <v>
//   <frame> key <name> down|up
// '#' starts a comment; frames count from 0 at start-up.
class ReplayScript {
 public:
  struct Event {
    enum class Kind { Press, Value, Release, Click, Key };
    int64_t frame = 0;
    Kind kind = Kind::Press;
    std::string name;  // object, or key name
    float value = 0.0f;
    bool down = false;
  };

  // Nothing, with error set to "line N: what is wrong", for a malformed script.
  static std::optional<ReplayScript> Parse(std::istream& in, std::string& error);
  static std::optional<ReplayScript> Load(const std::string& path, std::string& error);

  const std::vector<Event>& events() const { return events_; }
  // Gives the event system every event of this frame (and of any frame it missed).
  void Feed(int64_t frame, EventSystem& events);
  bool Finished() const { return next_ >= events_.size(); }

 private:
  std::vector<Event> events_;
  size_t next_ = 0;
};

}  // namespace engine
