/*
 * Checks which addresses StorePage::Open accepts and how an accepted one is recorded. A listener
 * on onOpened collects the announced addresses, so a test can compare them with the result Open
 * returns. The second test attaches a TraceWriter, steps the engine, opens an address and reads
 * the trace file back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/StorePage.h"
#include "engine/platform/TraceWriter.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Tests run headless: pages are recorded, never opened.
class StorePageTest : public testing_support::EngineFixture {
 protected:
  std::vector<std::string> opened;
  // Declared after opened, so it is destroyed first and its callback cannot push into a dead
  // vector.
  Subscription listening_ =
      StorePage::onOpened.Add([this](const std::string& url) { opened.push_back(url); });
};

TEST_F(StorePageTest, OnlyHttpsAddressesAreOpened) {
  struct Case {
    std::string url;
    bool opens;
  };
  const std::vector<Case> cases = {
      {"https://varrowdeck.example/store?id=1&ref=menu", true},
      {"http://varrowdeck.example/store", false},
      {"ftp://varrowdeck.example/store", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://varrowdeck.example/a store", false},
      {"https://varrowdeck.example/\n--flag", false},
      {" https://varrowdeck.example", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // One fixture serves the whole table, so an accepted address would otherwise count against the
    // next case.
    opened.clear();
    EXPECT_EQ(StorePage::Open(c.url), c.opens);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
  }
}

TEST_F(StorePageTest, TheTraceRecordsTheAddressAtItsFrame) {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("varrowdeck-storepage-" + std::to_string(::getpid()) + ".trace");
  {
    TraceWriter trace(path.string());
    trace.Attach(engine());
    // Frames count from zero: the third step is frame 2, the number expected in the trace.
    Step(3);
    ASSERT_TRUE(StorePage::Open("https://varrowdeck.example/rate"));
    trace.Detach();
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(path);
  EXPECT_EQ(text.str(),
            "{\"frame\":2,\"event\":\"open\",\"url\":\"https://varrowdeck.example/rate\"}\n");
  EXPECT_EQ(StorePage::LastOpened(), "https://varrowdeck.example/rate");
}

}  // namespace
}  // namespace engine
