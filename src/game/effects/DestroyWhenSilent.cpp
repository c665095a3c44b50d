/*
 * Each frame it looks at the audio source on its own object and destroys the object when nothing
 * is playing or there is no source.
 */
#include "game/effects/DestroyWhenSilent.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Api.h"

namespace game {

void DestroyWhenSilent::Update() {
  const auto* source = gameObject().GetComponent<engine::AudioSource>();
  if (!source || !source->isPlaying()) engine::Destroy(&gameObject());
}

}  // namespace game
