/*
 * Makes changes to an engine with a trace writer attached and compares the whole trace file with
 * the exact JSON lines expected. Settings writes, label texts, a scene load, an activation change
 * and an opened store page each add one object on its own line, in the order they took effect. The
 * fixture attaches the writer before a test body runs, so a test only makes its changes and reads
 * the file back, sometimes midway. An extra, missing or reordered line therefore fails the
 * comparison.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/platform/ObjectCalls.h"
#include "engine/platform/StorePage.h"
#include "engine/platform/TraceWriter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class TraceWriterTest : public testing_support::EngineFixture {
 protected:
  TraceWriterTest() : trace_(path_.string()) { trace_.Attach(engine()); }
  // This body runs before trace_ and the base fixture are destroyed, so the writer detaches while
  // engine() can still be called.
  ~TraceWriterTest() override {
    trace_.Detach();
    std::filesystem::remove(path_);
  }
  // What a reader finds in the file while the writer is still open, as after a kill.
  std::string OnDisk() const {
    std::stringstream text;
    // With an empty file this insertion copies nothing and sets failbit on text, but str() still
    // returns the empty string.
    text << std::ifstream(path_).rdbuf();
    return text.str();
  }

  // Must stay declared before trace_: members are built in this order, and the writer's
  // constructor takes this path. The process id keeps test processes running side by side from
  // sharing a file.
  std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                ("varrowdeck-trace-" + std::to_string(::getpid()) + ".jsonl");
  TraceWriter trace_;
};

TEST_F(TraceWriterTest, WritesAreTracedWhenTheyCommitAndReachTheFileAtOnce) {
  Step();
  EXPECT_THROW(store().Batch([&] {
    store().SetInt("TotalCoins", 5);
    throw std::runtime_error("undone");
  }),
               std::runtime_error);
  EXPECT_EQ(OnDisk(), "") << "an undone batch is never traced";

  store().Batch([&] {
    store().SetInt("TotalCoins", 7);
    EXPECT_EQ(OnDisk(), "") << "not before the batch commits";
    store().SetString("Name", "a\"b");
  });
  EXPECT_EQ(OnDisk(),
            "{\"frame\":0,\"event\":\"set\",\"key\":\"TotalCoins\",\"type\":\"int\",\"value\":7}\n"
            "{\"frame\":0,\"event\":\"set\",\"key\":\"Name\",\"type\":\"string\",\"value\":"
            "\"a\\\"b\"}\n");
}

// A label's text goes into the trace as one valid JSON string, whatever it holds.
TEST_F(TraceWriterTest, LabelTextIsQuotedAsJson) {
  GameObject* label = CreateObject("Label", CreateObject("Canvas"));
  label->AddComponent<Text>()->SetText("say \"hi\"\\\n\tnow\x01");
  EXPECT_EQ(OnDisk(),
            "{\"frame\":0,\"event\":\"text\",\"object\":\"Label\",\"text\":"
            "\"say \\\"hi\\\"\\\\\\n\\tnow\\u0001\"}\n");
}

// Whatever else listens to writes, texts, UI shown or hidden and store pages hears them beside
// the trace, and leaves without taking the trace with it.
TEST_F(TraceWriterTest, OtherListenersHearBesideTheTrace) {
  std::vector<std::string> heard;
  // Declared after heard, so it is destroyed first and the listeners are gone before the vector
  // they write to.
  std::vector<Subscription> others;
  others.push_back(engine().scenes().AddLoadListener(
      [&](const std::string& scene) { heard.push_back("load " + scene); }));
  engine().scenes().Register("Empty", [](World&) {});
  engine().scenes().LoadNow("Empty");
  GameObject* label = CreateObject("Label", CreateObject("Canvas"));
  label->AddComponent<RectTransform>();
  Text* text = label->AddComponent<Text>();
  others.push_back(store().AddWriteObserver(
      [&](const std::string& key, const SettingValue&) { heard.push_back("set " + key); }));
  others.push_back(Text::onTextChanged.Add([&](const Text& t) { heard.push_back(t.text()); }));
  others.push_back(world().AddActivationObserver([&](GameObject& object, bool active) {
    heard.push_back(object.name + (active ? " on" : " off"));
  }));
  others.push_back(StorePage::onOpened.Add([&](const std::string& url) { heard.push_back(url); }));

  store().SetInt("TotalCoins", 7);
  text->SetText("07");
  label->SetActive(false);
  StorePage::Open("https://example.com/game");
  EXPECT_EQ(heard, (std::vector<std::string>{"load Empty", "set TotalCoins", "07", "Label off",
                                             "https://example.com/game"}));

  // Dropping the subscriptions is what ends the listening, so the value 8 below reaches the trace
  // but not heard.
  others.clear();
  store().SetInt("TotalCoins", 8);
  EXPECT_EQ(heard.size(), 5u) << "a listener that left hears nothing more";
  EXPECT_EQ(
      OnDisk(),
      "{\"frame\":0,\"event\":\"scene\",\"name\":\"Empty\"}\n"
      "{\"frame\":0,\"event\":\"set\",\"key\":\"TotalCoins\",\"type\":\"int\",\"value\":7}\n"
      "{\"frame\":0,\"event\":\"text\",\"object\":\"Label\",\"text\":\"07\"}\n"
      "{\"frame\":0,\"event\":\"active\",\"object\":\"Label\",\"value\":false}\n"
      "{\"frame\":0,\"event\":\"open\",\"url\":\"https://example.com/game\"}\n"
      "{\"frame\":0,\"event\":\"set\",\"key\":\"TotalCoins\",\"type\":\"int\",\"value\":8}\n");
}

// A layer reads what was saved, keeps its own writes and leaves the saved store as it was; the
// trace tells its writes apart.
TEST_F(TraceWriterTest, WritesToALayerAreMarkedAndNeverReachTheSavedStore) {
  Step();
  store().SetInt("TotalKeys", 3);
  // Plain auto makes a copy here, so later writes cannot alter the value compared against.
  const auto saved = engine().savedSettings().All();
  engine().BeginSettingsLayer("demo");
  EXPECT_EQ(store().GetInt("TotalKeys"), 3) << "the layer reads what was saved";
  // One write hides a saved key and the next adds a key the saved store lacks.
  store().SetInt("TotalKeys", 2);
  store().SetString("Fresh", "x");
  EXPECT_EQ(store().GetInt("TotalKeys"), 2);
  EXPECT_EQ(engine().savedSettings().All(), saved);
  engine().EndSettingsLayer();
  EXPECT_EQ(store().All(), saved) << "the layer's writes go with it";
  EXPECT_EQ(OnDisk(),
            "{\"frame\":0,\"event\":\"set\",\"key\":\"TotalKeys\",\"type\":\"int\",\"value\":3}\n"
            "{\"frame\":0,\"event\":\"set\",\"key\":\"TotalKeys\",\"type\":\"int\",\"value\":2,"
            "\"layer\":\"demo\"}\n"
            "{\"frame\":0,\"event\":\"set\",\"key\":\"Fresh\",\"type\":\"string\",\"value\":\"x\","
            "\"layer\":\"demo\"}\n");
}

}  // namespace
}  // namespace engine
