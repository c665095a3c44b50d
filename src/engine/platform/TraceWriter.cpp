/*
 * Turns engine events into lines of a JSON trace. Attach subscribes one callback for each kind of
 * event; a callback picks out the fields and calls the matching event method, which builds a ready
 * JSON fragment and hands it to Line. Line adds the frame number and the event name and writes to
 * the one open stream. The event methods can also be called directly, with or without Attach.
 */
#include "engine/platform/TraceWriter.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/platform/Engine.h"
#include "engine/platform/StorePage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

TraceWriter::TraceWriter(const std::string& path) : out_(path) {
  if (!out_) throw std::runtime_error("cannot write the trace file " + path);
}

// The callbacks capture this, so the writer must stay at the same address while it is attached.
void TraceWriter::Attach(Engine& engine) {
  sceneLoads_ = engine.scenes().AddLoadListener([this](const std::string& name) { Scene(name); });
  settingsWrites_ = engine.savedSettings().AddWriteObserver(
      [this](const std::string& key, const SettingValue& value) { Set(key, value); });
  layerWrites_ =
      engine.AddLayerWriteObserver([this](const std::string& layer, const std::string& key,
                                          const SettingValue& value) { Set(key, value, layer); });
  // Inside the class the plain name Text finds the member function, so the label type needs its
  // engine:: prefix.
  texts_ = engine::Text::onTextChanged.Add(
      [this](const engine::Text& label) { Text(label.gameObject().name, label.text()); });
  activations_ = engine.world().AddActivationObserver([this](GameObject& object, bool active) {
    if (object.GetComponent<RectTransform>()) Active(object.name, active);
  });
  storePages_ = StorePage::onOpened.Add([this](const std::string& url) { Open(url); });
}

// Stops the callbacks only: the stream stays open, and direct calls still write.
void TraceWriter::Detach() {
  sceneLoads_.Cancel();
  settingsWrites_.Cancel();
  layerWrites_.Cancel();
  texts_.Cancel();
  activations_.Cancel();
  storePages_.Cancel();
}

std::string TraceWriter::Quote(const std::string& text) {
  std::string quoted = "\"";
  // Bytes are taken as unsigned so that those of UTF-8 text, 0x80 and up, pass through unchanged.
  // As signed chars they would be negative and fall under the control character test.
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          quoted += escaped;
        } else {
          quoted += static_cast<char>(c);
        }
    }
  }
  return quoted + "\"";
}

void TraceWriter::Line(const std::string& event, const std::string& fields) {
  // Counts frames from 0: a frameCount of 1 gives frame 0, and so does a count of 0, before the
  // first frame.
  int64_t frame = Time::frameCount > 0 ? Time::frameCount - 1 : 0;
  // The fields begin with their own comma, and endl flushes, so lines already written survive a
  // run that ends abruptly.
  out_ << "{\"frame\":" << frame << ",\"event\":" << Quote(event) << fields << "}" << std::endl;
}

void TraceWriter::Scene(const std::string& name) { Line("scene", ",\"name\":" + Quote(name)); }

void TraceWriter::Set(const std::string& key, const SettingValue& value, const std::string& layer) {
  std::string text = SettingValueText(value);
  // Only strings are quoted; other values go in as bare text, so SettingValueText has to give
  // valid JSON for them.
  std::string json = std::holds_alternative<std::string>(value) ? Quote(text) : text;
  Line("set", ",\"key\":" + Quote(key) + ",\"type\":" + Quote(SettingTypeName(value)) +
                  ",\"value\":" + json + (layer.empty() ? "" : ",\"layer\":" + Quote(layer)));
}

void TraceWriter::Text(const std::string& object, const std::string& text) {
  Line("text", ",\"object\":" + Quote(object) + ",\"text\":" + Quote(text));
}

void TraceWriter::Active(const std::string& object, bool value) {
  Line("active", ",\"object\":" + Quote(object) + ",\"value\":" + (value ? "true" : "false"));
}

void TraceWriter::Open(const std::string& url) { Line("open", ",\"url\":" + Quote(url)); }

}  // namespace engine
