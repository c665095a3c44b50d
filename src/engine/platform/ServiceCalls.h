#pragma once

// The running engine's services as game code reaches them. A file includes the header of the
// service it uses as well; this one names them only.

namespace engine {

class AdService;
class Preferences;
class Random;
class SettingsStore;

SettingsStore& Settings();
Random& Rand();
AdService& Ads();
Preferences& Prefs();
// Rumbles the pad the player plays with, if there is one that can; see Gamepads::Rumble.
void Rumble(float low, float high, int milliseconds);
void StopRumble();

}  // namespace engine
