/*
 * Takes a numbered picture on a key press, working from a count that is read from the settings
 * once at start.
 */
#include "game/effects/ScreenshotKey.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Keys.h"
#include "game/core/SaturatingAdd.h"
#include "game/core/StoredInt.h"

namespace game {

void ScreenshotKey::Start() { imageName = StoredInt(key::ImageName, 0); }

void ScreenshotKey::Update() {
  const engine::EventSystem* events = engine::EventSystem::current();
  if (!events || !events->GetKeyDown(kKey)) return;
  imageName = SaturatingAdd(imageName, 1);
  // Stored before the capture, so that the next session numbers on from here: with 7 stored, the
  // next press writes Image8.png.
  engine::Settings().SetInt(key::ImageName, imageName);
  const std::string file = "Image" + std::to_string(imageName) + ".png";
  engine::Log::Debug("ScreenShot:" + file);
  engine::ScreenCapture::Take(file, resolutionX);
}

}  // namespace game
