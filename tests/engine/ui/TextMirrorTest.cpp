/*
 * Mirrors one object's label onto another and steps frames to check that the copy follows the
 * source's changes and keeps its text after the source is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/platform/ObjectCalls.h"
#include "engine/ui/TextMirror.h"
#include "support/EngineFixture.h"

namespace {

class TextMirrorTest : public testing_support::EngineFixture {};

TEST_F(TextMirrorTest, ShowsTheSourceTextFromTheNextFrameOn) {
  auto* source = engine::CreateObject("Source")->AddComponent<engine::Text>("5", 20);
  engine::GameObject* copy = engine::CreateObject("Copy");
  // The label starts empty, so the "5" expected below can only come from the mirror.
  auto* label = copy->AddComponent<engine::Text>("", 20);
  copy->AddComponent<engine::TextMirror>()->source = source;
  Step();
  EXPECT_EQ(label->text(), "5");
  source->SetText("12");
  Step();
  EXPECT_EQ(label->text(), "12");
  // A source that is gone leaves the last text.
  engine::Destroy(&source->gameObject());
  Step(2);
  EXPECT_EQ(label->text(), "12");
}

}  // namespace
