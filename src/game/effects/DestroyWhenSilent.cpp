/*
 * Looks up its object's audio source every frame and destroys the object once that source is
 * missing or not playing.
 */
#include "game/effects/DestroyWhenSilent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ObjectCalls.h"

namespace game {

void DestroyWhenSilent::Update() {
  const auto* source = gameObject().GetComponent<engine::AudioSource>();
  if (!source || !source->isPlaying()) engine::Destroy(&gameObject());
}

}  // namespace game
