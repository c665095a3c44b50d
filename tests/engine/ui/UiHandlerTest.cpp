/*
 * Binds handlers to the methods of a recording behaviour, fires them as one list and compares what
 * was recorded. The cases cover a method with no argument, arguments stored in the handler, the
 * fired value passed on, and a behaviour destroyed before the firing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/UiHandler.h"
#include "support/EngineFixture.h"

namespace {

class Target : public engine::Behaviour {
 public:
  // Calls are kept in order, so the comparison checks sequence as well as arguments.
  std::vector<std::string> heard;
  void Pressed() { heard.push_back("pressed"); }
  void Named(std::string name) { heard.push_back("named " + name); }
  void Stepped(int step) { heard.push_back("stepped " + std::to_string(step)); }
  // Scaling by ten and cutting to an int avoids a long float string: 2.5 is recorded as 25.
  void Moved(float value) { heard.push_back("moved " + std::to_string(int(value * 10))); }
};

using UiHandlerTest = testing_support::EngineFixture;

TEST_F(UiHandlerTest, EachHandlerCallsItsMethodWithTheScenesArgumentOrTheControlsValue) {
  auto* target = engine::CreateObject("Target")->AddComponent<Target>();
  const std::vector<engine::UiHandler> handlers = {
      {target, &Target::Pressed},
      {target, &Target::Named, "paint"},
      {target, &Target::Stepped, -1},
      {target, &Target::Moved},  // a slider's: it gets the value fired
  };
  engine::UiHandler::FireAll(handlers, 2.5f);
  EXPECT_EQ(target->heard,
            (std::vector<std::string>{"pressed", "named paint", "stepped -1", "moved 25"}));
}

TEST_F(UiHandlerTest, AHandlerOfADestroyedBehaviourIsSkipped) {
  engine::GameObject* object = engine::CreateObject("Target");
  auto* target = object->AddComponent<Target>();
  // This handler has no behaviour behind it; reaching 1 shows that a skipped neighbour doesn't
  // stop the rest of the list.
  int plain = 0;
  const std::vector<engine::UiHandler> handlers = {{target, &Target::Pressed},
                                                   engine::UiHandler([&plain] { ++plain; }),
                                                   {target, &Target::Moved}};
  engine::DestroyImmediate(object);
  engine::UiHandler::FireAll(handlers, 1.0f);  // the sanitizer sees any call into the freed target
  EXPECT_EQ(plain, 1);
}

}  // namespace
