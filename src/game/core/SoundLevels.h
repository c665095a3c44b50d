#pragma once

// Where each sound sits in the mix before the player's "Music" and "Sfx" sliders, as a gain.
// Every clip is made near full scale, so these set the balance. The music's slider stands 25 dB
// down by default, so the music comes in high to be heard a few dB under the guns; the guns fire
// ten times a second and sit well under it; warnings and explosions fall in between, so that
// they cut through a fight.
namespace game::level {

inline constexpr float kMusic = 2.0f;        // +6 dB
inline constexpr float kExplosion = 0.71f;   // -3 dB
inline constexpr float kWarning = 0.56f;     // -5 dB
inline constexpr float kBlast = 0.5f;        // -6 dB, a vehicle's kill
inline constexpr float kHit = 0.5f;          // -6 dB
inline constexpr float kPickup = 0.45f;      // -7 dB, coins and pickups
inline constexpr float kCountdown = 0.45f;   // -7 dB
inline constexpr float kMenu = 0.4f;         // -8 dB, clicks and purchases
inline constexpr float kTopGun = 0.35f;      // -9 dB, every two seconds
inline constexpr float kDrone = 0.25f;       // -12 dB, twice a second
inline constexpr float kGun = 0.25f;         // -12 dB, every volley
inline constexpr float kShotSpread = 0.12f;  // each shot's volume within 12 % ...
inline constexpr float kPitchSpread =
    0.04f;  // ... and its pitch within 4 %, so a burst is not a drill

}  // namespace game::level
