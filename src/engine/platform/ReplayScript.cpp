// Reads a replay's text into per-frame UI events and feeds them to the event system on their
// frames. A line it cannot read refuses the file with its line number; a key no keyboard has, or
// an event whose object is not there when its frame comes, is reported and does nothing.

#include "engine/platform/ReplayScript.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/WholeNumber.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// Leaves out as it was when the text is not a number of type T, so the caller must check the
// result first.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto number = WholeNumber<T>(text);
  if (number) out = *number;
  return number.has_value();
}

// Turns one line's words into an event, or returns nothing with why set. The event's line stays 0
// for Parse to fill in. For example, "12 key Left_Shift down" gives frame 12, kind Key, name "Left
// Shift" and down true.
std::optional<ReplayScript::Event> ParseLine(const std::vector<std::string>& words,
                                             std::string& why) {
  using Kind = ReplayScript::Event::Kind;
  ReplayScript::Event e;
  if (words.size() < 3 || !ParseNumber(words[0], e.frame) || e.frame < 0) {
    why = "expected <frame> <event> <object>";
    return std::nullopt;
  }
  const std::string& kind = words[1];
  e.name = words[2];
  if (kind == "press" || kind == "release" || kind == "click") {
    if (words.size() != 3) {
      why = "'" + kind + "' takes one object";
      return std::nullopt;
    }
    e.kind = kind == "press" ? Kind::Press : kind == "release" ? Kind::Release : Kind::Click;
  } else if (kind == "value") {
    if (words.size() != 4 || !ParseNumber(words[3], e.value) || !std::isfinite(e.value)) {
      why = "'value' takes an object and a number";
      return std::nullopt;
    }
    e.kind = Kind::Value;
  } else if (kind == "key") {
    if (words.size() != 4 || (words[3] != "down" && words[3] != "up")) {
      why = "'key' takes a key name and down or up";
      return std::nullopt;
    }
    e.kind = Kind::Key;
    e.down = words[3] == "down";
    std::replace(e.name.begin(), e.name.end(), '_', ' ');  // "Left_Shift" is "Left Shift"
  } else {
    why = "unknown event '" + Printable(kind) + "'";
    return std::nullopt;
  }
  return e;
}

// A name that a keyboard key (as SDL names it), a mouse button or a pad gives.
bool IsKeyName(const std::string& name) {
  return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN || name == EventSystem::kMouseLeft ||
         name == EventSystem::kMouseRight || EventSystem::IsPadKey(name);
}

std::string Where(int line) { return "replay line " + std::to_string(line) + ": "; }

}  // namespace

// Keeps events in file order, which Feed relies on: frames may repeat but must not fall, so one
// forward index is enough to play them. One bad line discards everything read so far. Input
// without events gives an empty script, which is Finished at once.
std::optional<ReplayScript> ReplayScript::Parse(std::istream& in, std::string& error) {
  ReplayScript script;
  std::string line;
  int number = 0;
  int64_t lastFrame = 0;
  std::set<std::string> unknownKeys;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number matches what an editor shows.
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string w; words >> w;) tokens.push_back(w);
    if (tokens.empty()) continue;
    std::string why;
    auto event = ParseLine(tokens, why);
    if (!event) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
    if (event->frame < lastFrame) {
      error = "line " + std::to_string(number) + ": frames must not go back";
      return std::nullopt;
    }
    lastFrame = event->frame;
    event->line = number;
    // The insert comes last in the test, so only unknown names enter the set, and a name seen
    // again is not logged twice.
    if (event->kind == Event::Kind::Key && !IsKeyName(event->name) &&
        unknownKeys.insert(event->name).second) {
      Log::Warn(Where(number) + "no key is named '" + Printable(event->name) +
                "'; it does nothing");
    }
    script.events_.push_back(std::move(*event));
  }
  return script;
}

std::optional<ReplayScript> ReplayScript::Load(const std::string& path, std::string& error) {
  std::error_code ignored;
  // Asked before opening, because on some platforms a folder opens as a stream and would read as
  // an empty script. The error_code form does not throw; if the question itself fails, the open
  // below decides.
  if (std::filesystem::is_directory(path, ignored)) {
    error = "cannot read " + path + ": it is a folder, not a replay";
    return std::nullopt;
  }
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  auto script = Parse(in, error);
  if (!script) error = path + ": " + error;
  return script;
}

// Plays events from next_ on while their frame is due. With events at frames 3, 5 and 9, a first
// call with frame 6 plays two and leaves the third. next_ moves on before the event is given out,
// so a dropped one is not tried again.
void ReplayScript::Feed(int64_t frame, EventSystem& events) {
  using Kind = Event::Kind;
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Event& e = events_[next_++];
    switch (e.kind) {
      case Kind::Press:
        if (!events.Press(e.name)) Dropped(e, "press");
        break;
      case Kind::Value:
        if (!events.SetValue(e.name, e.value)) Dropped(e, "value");
        break;
      case Kind::Release:
        if (!events.Release(e.name)) Dropped(e, "release");
        break;
      case Kind::Click:
        if (!events.Click(e.name)) Dropped(e, "click");
        break;
      case Kind::Key:
        if (e.down) {
          events.KeyDown(e.name);
        } else {
          events.KeyUp(e.name);
        }
        break;
    }
  }
}

// The set holds names alone, so after a dropped press the dropped release of the same object is
// not logged.
void ReplayScript::Dropped(const Event& e, const char* kind) {
  if (!dropped_.insert(e.name).second) return;
  Log::Warn(Where(e.line) + "no control '" + Printable(e.name) + "' is shown to take the " + kind +
            "; dropped");
}

}  // namespace engine
