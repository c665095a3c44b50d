#pragma once

#include "support/EngineFixture.h"

namespace testing_support {

// The whole game on a headless engine: scenes and templates registered, flags as at launch.
class GameFixture : public EngineFixture {
 protected:
  GameFixture();
  ~GameFixture() override;

  void LoadScene(const std::string& name);
};

}  // namespace testing_support
