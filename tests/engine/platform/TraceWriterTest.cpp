#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/platform/TraceWriter.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class TraceWriterTest : public testing_support::EngineFixture {
 protected:
  TraceWriterTest() : trace_(path_.string()) { trace_.Attach(engine()); }
  ~TraceWriterTest() override {
    trace_.Detach(engine());
    std::filesystem::remove(path_);
  }
  // What a reader finds in the file while the writer is still open, as after a kill.
  std::string OnDisk() const {
    std::stringstream text;
    text << std::ifstream(path_).rdbuf();
    return text.str();
  }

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

}  // namespace
}  // namespace engine
