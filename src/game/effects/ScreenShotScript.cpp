/*
 * Numbers screenshots across sessions: the last number is read from the settings once at start,
 * and each key press raises it, stores it and names the picture after it, so 4 in the settings
 * makes the next file Image5.png.
 */
#include "game/effects/ScreenShotScript.h"

#include <string>

#include "engine/core/Api.h"
#include "engine/platform/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/EventSystem.h"

namespace game {

namespace {
constexpr const char* kStoredNumber = "ImageName";
}  // namespace

void ScreenShotScript::Start() { imageName = engine::Settings().GetInt(kStoredNumber); }

void ScreenShotScript::Update() {
  const engine::EventSystem* events = engine::EventSystem::current();
  if (!events || !events->GetKeyDown(kKey)) return;
  ++imageName;
  engine::Settings().SetInt(kStoredNumber, imageName);
  const std::string file = "Image" + std::to_string(imageName) + ".png";
  engine::Log::Debug("ScreenShot:" + file);
  engine::ScreenCapture::Take(file, resolutionX);
}

}  // namespace game
