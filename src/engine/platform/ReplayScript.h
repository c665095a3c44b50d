#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <set>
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
    int line = 0;  // in the script, for what is said about it
  };

  // Nothing, with error set to "line N: what is wrong", for a malformed script. A key name
  // that no keyboard, mouse or pad gives is kept, doing nothing, and logged once with its line.
  static std::optional<ReplayScript> Parse(std::istream& in, std::string& error);
  // The same for a file; a folder or an unreadable file is an error.
  static std::optional<ReplayScript> Load(const std::string& path, std::string& error);

  const std::vector<Event>& events() const { return events_; }
  // Gives the event system every event of this frame (and of any frame it missed). An event
  // for an object that is not a shown control then is dropped, and logged with its line the
  // first time for each name.
  void Feed(int64_t frame, EventSystem& events);
  bool Finished() const { return next_ >= events_.size(); }

 private:
  void Dropped(const Event& e, const char* kind);

  std::vector<Event> events_;
  size_t next_ = 0;
  std::set<std::string> dropped_;  // objects already logged
};

}  // namespace engine
