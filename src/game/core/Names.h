/*
 * Holds the shared names as constants, grouped in namespaces by the kind of thing they name. The
 * same text can stand in two groups: "Missile" is both a tag and a template, so take the constant
 * from the group that fits the lookup. The compiler checks the constant's name, not that a scene,
 * template or handler carries the same text. These are plain pointers, so == between two of them
 * compares addresses; compare the text through std::string.
 */
#pragma once

// Every string through which the game's objects find and recognise each other: tags, template
// names, object names, animation and mixer parameters, scenes and methods called by name.
// Case matters everywhere.

namespace game {

namespace tag {
inline constexpr const char* Player = "Player";
inline constexpr const char* Drone = "Drone";
inline constexpr const char* CoinUpPos = "CoinUpPos";
inline constexpr const char* Tile = "Tile";
inline constexpr const char* RemoveVehicle = "RemoveVehicle";
inline constexpr const char* Hurdle = "Hurdle";
// Also the text of tpl::Missile. The two are separate constants, so changing one leaves the other
// as it was.
inline constexpr const char* Missile = "Missile";
inline constexpr const char* BigBullet = "BigBullet";
// An exact comparison with "Bullet" matches neither "RBullet", "MBullet" and "DBullet" nor
// "BigBullet". Code that treats them alike has to name each one.
inline constexpr const char* RBullet = "RBullet";
inline constexpr const char* MBullet = "MBullet";
inline constexpr const char* DBullet = "DBullet";
// Not the same tag as "BoostP" below; both texts also occur among the templates.
inline constexpr const char* Boost = "Boost";
// No template has exactly this text. The nearest are "CoinP", "NCoinP" and "CoinsPA", so a
// template's name cannot be used in place of this tag.
inline constexpr const char* CoinsP = "CoinsP";
// From here to HealthP each tag has the same text as a template in tpl. A rename in one group has
// to be weighed against the other.
inline constexpr const char* DoubleBulletP = "DoubleBulletP";
inline constexpr const char* TwoX = "TwoX";
inline constexpr const char* MagnetP = "MagnetP";
inline constexpr const char* BoostP = "BoostP";
inline constexpr const char* HealthP = "HealthP";
inline constexpr const char* Bullet = "Bullet";
inline constexpr const char* SceneChanger = "SceneChanger";
}  // namespace tag

namespace layer {
inline constexpr const char* NoBeamHit = "NoBeamHit";
}  // namespace layer

namespace input {
inline constexpr const char* Fire1 = "Fire1";
inline constexpr const char* Fire2 = "Fire2";
}  // namespace input

// Resource templates, loaded by name.
namespace tpl {
// The bullet templates have names of their own, none of which is also a tag above. Comparing an
// object's tag with "RegularBullet" therefore matches none of the tags listed here.
inline constexpr const char* RegularBullet = "RegularBullet";
inline constexpr const char* MachineGunBullet = "MachineGunBullet";
inline constexpr const char* DroneBullet = "DroneBullet";
inline constexpr const char* Explosion2 = "Explosion2";
inline constexpr const char* ExplosionTank = "ExplosionTank";
inline constexpr const char* ExplosionSfx = "ExplosionSfx";
inline constexpr const char* BlastSfx = "BlastSfx";    // a vehicle's kill
inline constexpr const char* HitSfx = "HitSfx";        // the car taking damage
inline constexpr const char* PickupSfx = "PickupSfx";  // a pickup collected
inline constexpr const char* ScoreCanvas = "ScoreCanvas";
// Differs from CoinP only by the leading N. Templates are loaded by the full name, so the two
// cannot stand in for each other.
inline constexpr const char* NCoinP = "NCoinP";
inline constexpr const char* CoinP = "CoinP";
inline constexpr const char* DoubleBulletP = "DoubleBulletP";
inline constexpr const char* MagnetP = "MagnetP";
inline constexpr const char* TwoX = "TwoX";
inline constexpr const char* HealthP = "HealthP";
inline constexpr const char* BoostP = "BoostP";
// "Magnet" and "MagnetP" are two templates, as are "Boost" and "BoostP". Only the form with the P
// has a tag in the case of the magnet; the boost has a tag for both.
inline constexpr const char* Magnet = "Magnet";
inline constexpr const char* Boost = "Boost";
inline constexpr const char* CoinsPA = "CoinsPA";
// The three hurdles carry the same prefixes as GameManager's music clips, which PlayBgMusic picks
// for roads 1, 2 and 3. A new road would need a name here as well as a case there.
inline constexpr const char* AsphaltHurdle = "AsphaltHurdle";
inline constexpr const char* OffroadHurdle = "OffroadHurdle";
inline constexpr const char* SnowHurdle = "SnowHurdle";
inline constexpr const char* MissileWarning = "MissileWarning";
inline constexpr const char* MissileLine = "MissileLine";
inline constexpr const char* Missile = "Missile";
inline constexpr const char* BeamShot = "BeamShot";  // the effects demonstration's shots
inline constexpr const char* GeroShot = "GeroShot";
inline constexpr const char* BeamWave = "BeamWave";
inline constexpr const char* BeamHit = "BeamHit";
// The object name "ShotParticle_Emitter" in obj begins with this text, so a test on the beginning
// of a name would take one for the other.
inline constexpr const char* ShotParticle = "ShotParticle";
}  // namespace tpl

// Names of scene objects that code looks up.
namespace obj {
// GameManager::Instance gives this name to the object it creates when no manager is alive. It
// finds a living one through its instance reference, not by this name.
inline constexpr const char* GameManager = "GameManager";
inline constexpr const char* BigEnemyTank1 = "BigEnemyTank1";
inline constexpr const char* BigEnemyTank2 = "BigEnemyTank2";
inline constexpr const char* BigEnemyVan = "BigEnemyVan";
// The short "Heli" is used here, while the saved state in Keys.h has "HelicopterLevel". Object
// names and saved names follow no common pattern, so neither can be built from the other.
inline constexpr const char* BigEnemyHeli = "BigEnemyHeli";
inline constexpr const char* Tick = "Tick";
inline constexpr const char* Shooter = "Shooter";
inline constexpr const char* AnmSlider = "AnmSlider";
inline constexpr const char* ScaleSlider = "ScaleSlider";
inline constexpr const char* LengthSlider = "LengthSlider";
inline constexpr const char* ColorSlider = "ColorSlider";
inline constexpr const char* BeamFlash = "BeamFlash";
inline constexpr const char* BeamLine = "BeamLine";
inline constexpr const char* GeroBeamHit = "GeroBeamHit";
inline constexpr const char* GeroParticleA = "GeroParticleA";
inline constexpr const char* GeroParticleB = "GeroParticleB";
// The string has an underscore that the constant's name leaves out. Use the constant, not a text
// retyped from its name.
inline constexpr const char* ShotParticleEmitter = "ShotParticle_Emitter";
}  // namespace obj

namespace anim {
inline constexpr const char* Cup = "Cup";            // trigger on the HUD's coin counter
inline constexpr const char* IsTapped = "IsTapped";  // flag on the player's car
}  // namespace anim

namespace mixer {
// The group names do double duty: the volumes are saved under them, as Keys.h says. Renaming a
// group would leave the volume in an existing store under the old name.
inline constexpr const char* Sfx = "Sfx";
// GameManager::Awake puts the music player it makes into this group.
inline constexpr const char* Music = "Music";
}  // namespace mixer

namespace scene {
inline constexpr const char* Main = "Main";
inline constexpr const char* Play = "Play";
inline constexpr const char* Effects = "Effects";
}  // namespace scene

namespace shader {
// The leading underscore belongs to the shader's name for the property. The constants drop it
// because C++ reserves names that begin with an underscore and a capital.
inline constexpr const char* Color = "_Color";
inline constexpr const char* AddTex = "_AddTex";
inline constexpr const char* BeamLength = "_BeamLength";
}  // namespace shader

// Methods run as delayed calls or timed routines by name.
namespace method {
// Renaming a method in C++ does not change its string here. The name it is called by and this text
// have to be changed together.
inline constexpr const char* OnGameOver = "OnGameOver";
inline constexpr const char* OnPlayerCollision = "OnPlayerCollision";
inline constexpr const char* Calculations = "Calculations";
inline constexpr const char* NotRewarded = "NotRewarded";
inline constexpr const char* ResumeGame = "ResumeGame";
inline constexpr const char* TwoXCo = "TwoXCo";
inline constexpr const char* PlayTutorial = "PlayTutorial";
// All in lower case, unlike most names here, and the case is part of the name. The same goes for
// "startcort" and for the small first letter of "startTimer", "lightsStart" and "lightsCheck".
inline constexpr const char* startinsvehicle = "startinsvehicle";
inline constexpr const char* ActiveBigEnemy = "ActiveBigEnemy";
inline constexpr const char* DestroyMe = "DestroyMe";
inline constexpr const char* AdjustSpeed = "AdjustSpeed";
inline constexpr const char* GenerateCoins = "GenerateCoins";
// One letter short of "DestroyMe", and "Des" below is the beginning of both. They are three
// different names, so compare them whole.
inline constexpr const char* DestroyM = "DestroyM";
inline constexpr const char* FireAfter = "FireAfter";
inline constexpr const char* FireMissile = "FireMissile";
// Also the ending of "DoubleFiring", "TrippleFiring", "MachineGunFiring" and "DroneFiring". Naming
// this one does not cover the others; each is a separate name.
inline constexpr const char* Firing = "Firing";
inline constexpr const char* DoubleFiring = "DoubleFiring";
// Written with a double p in the constant and the string alike. Anything that refers to it by text
// has to use the same spelling.
inline constexpr const char* TrippleFiring = "TrippleFiring";
inline constexpr const char* MachineGunFiring = "MachineGunFiring";
inline constexpr const char* DroneFiring = "DroneFiring";
inline constexpr const char* BulletShootsCo = "BulletShootsCo";
inline constexpr const char* Des = "Des";
inline constexpr const char* Counting = "Counting";
// "CoinsRewardedByAdOrNot" further down starts with the same text but is a name of its own.
inline constexpr const char* CoinsRewarded = "CoinsRewarded";
inline constexpr const char* startTimer = "startTimer";
inline constexpr const char* startcort = "startcort";
inline constexpr const char* LoadAd = "LoadAd";
inline constexpr const char* ProcessLuckyDraw = "ProcessLuckyDraw";
inline constexpr const char* lightsStart = "lightsStart";
inline constexpr const char* lightsCheck = "lightsCheck";
inline constexpr const char* ShowBanner = "ShowBanner";
inline constexpr const char* ShowBannerWhenReady = "ShowBannerWhenReady";
inline constexpr const char* CoinsRewardedByAdOrNot = "CoinsRewardedByAdOrNot";
inline constexpr const char* LuckyDrawAdNotAvailable = "LuckyDrawAdNotAvailable";
}  // namespace method

// The run's controls, named after the handlers they call (the offer's after its fields).
namespace play {
inline constexpr const char* OnPause = "OnPause";
inline constexpr const char* OnResume = "OnResume";
inline constexpr const char* Home = "Home";
inline constexpr const char* Restart = "Restart";
inline constexpr const char* RateUs = "RateUs";
// The mixed case of these names follows the handlers, so "directResultShow" and "close" start
// small while "OnPause" and "Home" do not.
inline constexpr const char* directResultShow = "directResultShow";
inline constexpr const char* GameOverCoinBtn = "GameOverCoinBtn";
inline constexpr const char* GameOverAdBtn = "GameOverAdBtn";
inline constexpr const char* keyrewardedpanelClosed = "keyrewardedpanelClosed";
// The menu has a separate "watchVideoForKey". The longer text keeps the run's control distinct
// from it.
inline constexpr const char* watchVideoForKeyinPlayUi = "watchVideoForKeyinPlayUi";
inline constexpr const char* close = "close";
}  // namespace play

// The menu's controls, named after the handlers they call.
namespace menu {
inline constexpr const char* OnPlayPressed = "OnPlayPressed";
inline constexpr const char* WatchBest = "WatchBest";
inline constexpr const char* CloseNoKeys = "CloseNoKeys";
inline constexpr const char* OnSettingsPressed = "OnSettingsPressed";
inline constexpr const char* DoneSettings = "DoneSettings";
inline constexpr const char* OnQuitPressed = "OnQuitPressed";
inline constexpr const char* QuitGame = "QuitGame";
inline constexpr const char* StayInGame = "StayInGame";
inline constexpr const char* ToggleFullscreen = "ToggleFullscreen";
inline constexpr const char* ToggleScreenShake = "ToggleScreenShake";
inline constexpr const char* ToggleRumble = "ToggleRumble";
inline constexpr const char* OpenControls = "OpenControls";
inline constexpr const char* CloseControls = "CloseControls";
inline constexpr const char* Rebind = "Rebind";
inline constexpr const char* ToggleHold = "ToggleHold";
inline constexpr const char* ResetControls = "ResetControls";
inline constexpr const char* DoneUpgradePopUpPanel = "DoneUpgradePopUpPanel";
inline constexpr const char* LetsGo = "LetsGo";
inline constexpr const char* openBuyKeysPanel = "openBuyKeysPanel";
// Singular "Key" here, plural "Keys" in the name that opens the panel. Swapping "open" for "close"
// in the text would not give this name.
inline constexpr const char* closeBuyKeyPanel = "closeBuyKeyPanel";
inline constexpr const char* openBuyCoinsPanel = "openBuyCoinsPanel";
// Here "coins" has a small c, while "openBuyCoinsPanel" has a capital one, and a lookup that minds
// case tells them apart.
inline constexpr const char* closeBuycoinsPanel = "closeBuycoinsPanel";
inline constexpr const char* keysNotBuy = "keysNotBuy";
inline constexpr const char* closeVideoPanel = "closeVideoPanel";
inline constexpr const char* watchVideoForKey = "watchVideoForKey";
inline constexpr const char* keyRewardedDone = "keyRewardedDone";
inline constexpr const char* notRewardedDone = "notRewardedDone";
inline constexpr const char* CloseNotEnoughCoinsPanel = "CloseNotEnoughCoinsPanel";
inline constexpr const char* CloseNotEnoughDiamondsPanel = "CloseNotEnoughDiamondsPanel";
inline constexpr const char* DoneEarnCoinsPanel = "DoneEarnCoinsPanel";
// Only the ending sets this apart from "OnUpgradeCarClick" below. They are two controls, so check
// which one is meant before using either.
inline constexpr const char* OnUpgradeCarPressed = "OnUpgradeCarPressed";
inline constexpr const char* DoneUpgrade = "DoneUpgrade";
inline constexpr const char* OnUpgradeCarClick = "OnUpgradeCarClick";
inline constexpr const char* OnUpgradeCodexClick = "OnUpgradeCodexClick";
inline constexpr const char* PurchaseOrSelectCar = "PurchaseOrSelectCar";
inline constexpr const char* PurchaseOrSelectDrone = "PurchaseOrSelectDrone";
inline constexpr const char* OnPaintClick = "OnPaintClick";
inline constexpr const char* BackFromSubMenu = "BackFromSubMenu";
inline constexpr const char* OnDailyCoinsReward = "OnDailyCoinsReward";
inline constexpr const char* BackToMain = "BackToMain";
inline constexpr const char* CollectDailyReward = "CollectDailyReward";
inline constexpr const char* Tamberlyn = "Tamberlyn";
inline constexpr const char* CloseAd = "CloseAd";
inline constexpr const char* LuckyDrawDiceClick = "LuckyDrawDiceClick";
inline constexpr const char* LuckyDrawClose = "LuckyDrawClose";
inline constexpr const char* LuckyDrawByCoins = "LuckyDrawByCoins";
// Starts with "Luky", so a search or a prefix test for "LuckyDraw" finds the other lucky draw
// names but not this one.
inline constexpr const char* LukyDrawByAd = "LukyDrawByAd";
inline constexpr const char* LuckyDrawTapToContinue = "LuckyDrawTapToContinue";
inline constexpr const char* OnWeaponClick = "OnWeaponClick";
inline constexpr const char* OnArmorClick = "OnArmorClick";
inline constexpr const char* OnSideWeaponClick = "OnSideWeaponClick";
inline constexpr const char* OnTopGunClick = "OnTopGunClick";
// The matching name above is "OnWeaponClick", without "Main". For the armour, side weapon and top
// gun the two names share the same middle part, so a rule that derives one from the other fails
// only here.
inline constexpr const char* UpgradeMainWeapon = "UpgradeMainWeapon";
inline constexpr const char* UpgradeArmor = "UpgradeArmor";
inline constexpr const char* UpgradeSideWeapon = "UpgradeSideWeapon";
inline constexpr const char* UpgradeTopGun = "UpgradeTopGun";
inline constexpr const char* OnUpgradePickupClick = "OnUpgradePickupClick";
// The string is spelled "Decription", as the constant is; text that refers to this control has to
// match it letter for letter.
inline constexpr const char* ClosePickupsDecriptionPanel = "ClosePickupsDecriptionPanel";
}  // namespace menu

}  // namespace game
