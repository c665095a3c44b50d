/*
 * Reads a script of input events and plays it back frame by frame. Parse cuts comments, splits
 * each line into words and lets ParseLine check them; the first bad line rejects the whole script.
 * It also insists that frames never go back, because Feed walks the list with a single cursor,
 * next_, and stops at the first event that lies ahead.
 */
#include "engine/platform/ReplayScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/WholeNumber.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// On failure out keeps its old value, and the caller must go by the result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto number = WholeNumber<T>(text);
  if (number) out = *number;
  return number.has_value();
}

// Checks one line that has at least one word. On failure why holds the reason without the line
// number, which Parse puts in front.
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
    // The finite check keeps infinity and NaN from reaching the event system as a value.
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
    why = "unknown event '" + kind + "'";
    return std::nullopt;
  }
  return e;
}

}  // namespace

std::optional<ReplayScript> ReplayScript::Parse(std::istream& in, std::string& error) {
  ReplayScript script;
  std::string line;
  int number = 0;
  int64_t lastFrame = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so that the number in an error matches the file.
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
    // Equal frames are allowed, and their events keep the order of the file.
    if (event->frame < lastFrame) {
      error = "line " + std::to_string(number) + ": frames must not go back";
      return std::nullopt;
    }
    lastFrame = event->frame;
    script.events_.push_back(std::move(*event));
  }
  return script;
}

std::optional<ReplayScript> ReplayScript::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  auto script = Parse(in, error);
  if (!script) error = path + ": " + error;
  return script;
}

void ReplayScript::Feed(int64_t frame, EventSystem& events) {
  using Kind = Event::Kind;
  // With events at frames 3, 3 and 5, Feed(4) sends both of frame 3 and leaves the last for a
  // later call. The cursor only moves forward, so no event is sent twice.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Event& e = events_[next_++];
    switch (e.kind) {
      case Kind::Press:
        events.Press(e.name);
        break;
      case Kind::Value:
        events.SetValue(e.name, e.value);
        break;
      case Kind::Release:
        events.Release(e.name);
        break;
      case Kind::Click:
        events.Click(e.name);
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

}  // namespace engine
