#pragma once

#include "game/core/Lanes.h"

// Where each sound sits in the mix before the player's "Music" and "Sfx" sliders, as a gain.
// Every clip is made near full scale, so these set the balance. The music's slider stands 25 dB
// down by default and can be pushed all the way up, so the music comes in just under the
// limiter's threshold at full travel: the slider's top steps are then heard as the steps they
// are. Everything else is staged against the music at the defaults: the fight (guns, blasts,
// hits) a few dB over it, the steady gun stream on its own under it, the warnings clear of the
// guns but never far over them. The car's explosion is the biggest moment of a run, about 11 LU
// over the gun stream at the centre; whatever else stands out of the fight (a countdown's go, the
// siren, a pickup, a purchase, the kills of a strike all at once) comes in under it, so that an
// hour of play holds nothing that startles.
namespace game::level {

inline constexpr float kMusic = 0.65f;         // -3.7 dB
inline constexpr float kExplosion = 0.1f;      // -20 dB
inline constexpr float kWarning = 0.08f;       // -22 dB, the boss siren
inline constexpr float kMissileBeep = 0.067f;  // -23.5 dB, beeps on and on while a strike comes
inline constexpr float kBlast = 0.085f;        // -21.4 dB, a vehicle's kill
inline constexpr float kHit = 0.085f;          // -21.4 dB
inline constexpr float kPickup = 0.093f;       // -20.6 dB, coins and pickups
inline constexpr float kCountdown = 0.063f;    // -24 dB
inline constexpr float kMenu = 0.15f;     // -16.5 dB, clicks and purchases, over the menu's music
inline constexpr float kTopGun = 0.075f;  // -22.5 dB, every two seconds
inline constexpr float kDrone = 0.053f;   // -25.5 dB, twice a second
inline constexpr float kGun = 0.05f;      // -26 dB, every volley
inline constexpr float kShotSpread = 0.12f;  // each shot's volume within 12 % ...
inline constexpr float kPitchSpread =
    0.04f;  // ... and its pitch within 4 %, so a burst is not a drill
// Sounds are placed by the x they come from, the outer lanes most of the way to either
// side: enough to tell left from right, not so much that one ear carries the fight.
inline constexpr float kPanPerUnit = 0.85f / Lanes::kCentres[Lanes::kCount - 1];

}  // namespace game::level
