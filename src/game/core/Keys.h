#pragma once

// The names under which the saved state is stored. Case matters; a stored file keeps them,
// so a name never changes. The volumes are stored under their mixer groups (see Names.h).

namespace game::key {

// Balances and progress.
inline constexpr const char* TotalCoins = "TotalCoins";
inline constexpr const char* TotalKeys = "TotalKeys";
inline constexpr const char* TotalDiamonds = "TotalDiamonds";
// General words such as Level and Day are already taken: a second constant with the same text
// would share the entry.
inline constexpr const char* Level = "Level";
inline constexpr const char* CurrentLevelScore = "CurrentLevelScore";
inline constexpr const char* HighScore = "HighScore";

// Tutorials.
inline constexpr const char* IsMainTutorial = "IsMainTutorial";
inline constexpr const char* IsPlayTutorial = "IsPlayTutorial";

// Controls.
inline constexpr const char* Sensitivity = "Sensitivity";

// Bosses.
inline constexpr const char* Tank1Level = "Tank1Level";
inline constexpr const char* Tank2Level = "Tank2Level";
// This text has Helicopter where obj::BigEnemyHeli has Heli, so neither can be built from the
// other.
inline constexpr const char* HelicopterLevel = "HelicopterLevel";
inline constexpr const char* VanLevel = "VanLevel";
inline constexpr const char* IsEnemyActive = "IsEnemyActive";
inline constexpr const char* CurrentBigEnemy = "CurrentBigEnemy";
inline constexpr const char* IsBigEnemyDestroyed = "IsBigEnemyDestroyed";

// Weapons.
inline constexpr const char* IsRegularCannonUpgraded = "IsRegularCannonUpgraded";
inline constexpr const char* IsDoubleCannonUpgraded = "IsDoubleCannonUpgraded";
inline constexpr const char* IsPistolsUpgraded = "IsPistolsUpgraded";
// Stored files hold this exact spelling; another one would not find the value saved under it.
inline constexpr const char* IsMachinGunUpgraded = "IsMachinGunUpgraded";
// An entry of its own: its text is neither IsPistolsUpgraded nor IsDoubleCannonUpgraded, and
// writing it leaves those two as they were.
inline constexpr const char* IsPistolsAndDoubleCannonUpgraded = "IsPistolsAndDoubleCannonUpgraded";
inline constexpr const char* CurrentWeapon = "CurrentWeapon";
inline constexpr const char* CurrentMainWeaponUpgrade = "CurrentMainWeaponUpgrade";
inline constexpr const char* IsSideWeaponUpgraded = "IsSideWeaponUpgraded";
inline constexpr const char* IsTopGunUpgraded = "IsTopGunUpgraded";

// Armour.
inline constexpr const char* CurrentArmorUpgrade = "CurrentArmorUpgrade";
inline constexpr const char* PlayerMaxArmor = "PlayerMaxArmor";

// Pickup upgrades.
inline constexpr const char* CurrentMagnetPickupUpgrade = "CurrentMagnetPickupUpgrade";
inline constexpr const char* CurrentTwoXPickupUpgrade = "CurrentTwoXPickupUpgrade";
inline constexpr const char* CurrentDoubleBulletsPickupUpgrade =
    "CurrentDoubleBulletsPickupUpgrade";
inline constexpr const char* CurrentDoubleCoinsPickupUpgrade = "CurrentDoubleCoinsPickupUpgrade";

// Garage.
inline constexpr const char* CurrentCar = "CurrentCar";
inline constexpr const char* CurrentDrone = "CurrentDrone";
inline constexpr const char* CurrentPaint = "CurrentPaint";
inline constexpr const char* DroneNumber1Upgraded = "DroneNumber1Upgraded";

// Kept by their owners: the key timer, the daily reward and the screenshots.
inline constexpr const char* Timeee = "Timeee";
inline constexpr const char* PlayDate = "PlayDate";
inline constexpr const char* Day = "Day";
inline constexpr const char* ImageName = "ImageName";

}  // namespace game::key
