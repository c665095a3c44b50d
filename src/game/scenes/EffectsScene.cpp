// Builds the effects demonstration scene: the test range with its turret and targets, the marquee
// of lamps, and the sliders that tune the beam while it fires.

#include "game/scenes/EffectsScene.h"

#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/art/EffectArt.h"
#include "game/core/Names.h"
#include "game/effects/BeamParam.h"
#include "game/effects/BeamSliders.h"
#include "game/effects/EffectsShowcase.h"
#include "game/effects/JumpScene.h"
#include "game/effects/MouseTarget.h"
#include "game/effects/MultiShooter.h"
#include "game/effects/ScreenshotKey.h"
#include "game/scenes/BeamTemplates.h"
#include "game/scenes/LampMarquee.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Rgba;
using engine::Text;
using UI = UiFactory;

// World position, in the same space as the blocks of BuildRange: the pane at y 0.6 lies between
// the turret at -3 and the targets at 1.8 and 3.8, so moving the turret changes what stands in its
// line of fire.
constexpr glm::vec3 kTurretAt{0.0f, -3.0f, 0.0f};
constexpr const char* kChangeScene = "ChangeScene";  // the menu button, after its handler
// Keys of the fire buttons that the demonstration presses when it plays by itself.
constexpr const char* kFire1Key = "Return";
// Both keys are used twice, bound to the fire buttons in BuildInput and handed to the showcase in
// BuildUi; sharing the constants keeps the two in step.
constexpr const char* kFire2Key = "Space";

// [SECTION] the range

void BuildRange(engine::World& world) {
  GameObject* floor = world.CreateObject("Floor");
  floor->AddComponent<engine::SpriteRenderer>(EffectArt::Floor(), BeamTemplates::kFloorOrder);
  struct Block {
    const char* name;
    glm::vec2 at, size;
    bool pane;  // the beams pass through
  };
  const Block blocks[] = {{"TargetLeft", {-2.6f, 1.8f}, {1.7f, 1.2f}, false},
                          {"TargetRight", {2.4f, 3.8f}, {1.9f, 1.0f}, false},
                          {"GlassPane", {0.3f, 0.6f}, {2.6f, 0.22f}, true}};
  for (const Block& b : blocks) {
    GameObject* block = world.CreateObject(b.name);
    block->transform().localPosition = glm::vec3(b.at, 0.0f);
    // The art is made to the block's own size, so a change in the table above alters picture and
    // collider together.
    auto sprite =
        b.pane ? EffectArt::Pane(b.size.x, b.size.y) : EffectArt::Target(b.size.x, b.size.y);
    block->AddComponent<engine::SpriteRenderer>(sprite, BeamTemplates::kTargetOrder);
    // The collider is 0.12 smaller than the picture in both directions, so a hit lands slightly
    // inside the drawn edge: 1.7 by 1.2 becomes 1.58 by 1.08. The pane's 0.22 leaves only 0.10,
    // and a block of 0.12 or thinner would get no usable collider.
    block->AddComponent<engine::BoxCollider2D>()->size = b.size - glm::vec2(0.12f);
    // Just the pane moves to the special layer; the targets stay on the layer they were created
    // with. Register gives this number its name.
    if (b.pane) block->layer = EffectsScene::kNoBeamHitLayer;
  }
}

// Makes the turret and, as its child, the shooter that carries the beam parameters and the gun.
// BuildUi needs the returned turret for the showcase.
GameObject* BuildTurret(engine::World& world) {
  GameObject* turret = world.CreateObject("Turret");
  turret->transform().localPosition = kTurretAt;
  turret->AddComponent<engine::SpriteRenderer>(EffectArt::Turret(), BeamTemplates::kTurretOrder);
  turret->AddComponent<MouseTarget>();
  GameObject* shooter = world.CreateObject(obj::Shooter, turret);
  // Relative to the turret, so the shooter keeps its place at the muzzle when the turret moves or
  // turns.
  shooter->transform().localPosition = {0.0f, EffectArt::kMuzzle, 0.0f};
  shooter->AddComponent<BeamParam>();
  auto* gun = shooter->AddComponent<MultiShooter>();
  gun->Shot1 = tpl::BeamShot;
  gun->Shot2 = tpl::GeroShot;
  gun->Wave = tpl::BeamWave;
  return turret;
}

// Text on a solid plate needs no shadow, and drawing one costs a second copy every frame.
Text* FlatLabel(GameObject* parent, const std::string& name, SDL_FRect rect,
                const std::string& text, int size, Rgba color = UI::kWhite,
                Text::HAlign align = Text::HAlign::kCenter) {
  Text* label = UI::Label(parent, name, rect, text, size, color, align);
  label->shadowColor = Rgba{};
  return label;
}

// [SECTION] the marquee

void BuildMarquee(GameObject* canvas) {
  // The plate spans x 56 to 1024, which leaves the same 56 at either side of the 1080 wide layout.
  // The inlay's rect is relative to the plate and sits 24 inside it all round.
  GameObject* plate =
      &UI::Panel(canvas, "Marquee", {56, 20, 968, 392}, Rgba::Hex(0x0b1020), 44)->gameObject();
  UI::Panel(plate, "MarqueeInlay", {24, 24, 920, 344}, Rgba::Hex(0x141b33, 255), 28);
  Text* title = UI::Label(canvas, "EffectsTitle", {0, 96, 1080, 132}, "EFFECTS", 112);
  title->outlineColor = Rgba::Hex(0x1a0b2e, 255);
  title->outlineWidth = 7;
  title->shadowColor = Rgba::Hex(0x2fb8ff, 150);
  title->shadowOffset = {0, 8};
  FlatLabel(canvas, "EffectsSubtitle", {0, 226, 1080, 56},
            "B E A M   \xC2\xB7   S H O T   \xC2\xB7   L I G H T", 40, UI::kAccent);
  // Fourteen steps of 64 make the lamp frame 896 wide, from x 92 to 988, and five make it 320
  // high, from y 56 to 376. That centres it on the plate, so corner, pitch and plate have to
  // change together.
  LampMarquee::Build(canvas, canvas, {{92.0f, 56.0f}, 64.0f, 72.0f, 318.0f, 50.0f});
}

// [SECTION] the beam's controls

struct Control {
  const char* slider;
  const char* caption;
  float min, max, value;
  const char* format;  // of the readout; none shows a swatch of the colour
};

// The readout beside a slider keeps its value (or colour) in view.
void Readout(engine::Slider* slider, GameObject* row, const Control& c, float y) {
  // One closure redraws the readout from the slider's current value, as text or as a swatch. It
  // holds Refs and tests them before use, because it lives on in the slider's listener list after
  // this function returns.
  std::function<void()> show;
  engine::Ref<engine::Slider> from = slider;
  if (c.format) {
    engine::Ref<Text> label = FlatLabel(row, std::string(c.slider) + "Value", {800, y, 160, 64}, "",
                                        40, UI::kWhite, Text::HAlign::kRight);
    show = [from, label, format = c.format] {
      char text[16];
      // The buffer holds 15 characters and snprintf cuts off anything longer; the widest value in
      // the table, "32.0", is far below that.
      std::snprintf(text, sizeof text, format, from ? from->value() : 0.0f);
      if (label) label->SetText(text);
    };
  } else {
    engine::Ref<engine::Image> swatch =
        UI::Panel(row, std::string(c.slider) + "Swatch", {880, y + 8, 80, 48}, UI::kWhite, 14);
    show = [from, swatch] {
      if (swatch && from) swatch->color = EffectArt::Hue(from->value()).ToRgba();
    };
  }
  // Called once here because the start value was set without notifying, so no change event would
  // fill the readout. It must come before the move, which gives the closure away.
  show();
  slider->onValueChanged.emplace_back(std::move(show));
}

// Returns the menu button, which Escape presses.
engine::Button* BuildControls(GameObject* canvas, JumpScene& jump) {
  GameObject* card =
      &UI::Panel(canvas, "BeamControls", {40, 1384, 1000, 516}, Rgba::Hex(0x0b1020), 40)
           ->gameObject();
  FlatLabel(card, "BeamControlsTitle", {40, 22, 400, 70}, "BEAM", 48, UI::kAccent,
            Text::HAlign::kLeft);
  GameObject* menu = UI::TextButton(card, kChangeScene, {760, 24, 200, 68}, "MENU", UI::kAccent,
                                    {&jump, &JumpScene::ChangeScene}, 40);
  // A null format marks the colour control: it gets a swatch for a readout and the hue track
  // below. Start values must lie within their ranges; the length starts at its maximum.
  const Control controls[] = {{obj::AnmSlider, "SPEED", 0.02f, 0.3f, 0.1f, "%.2f"},
                              {obj::ScaleSlider, "SCALE", 0.3f, 2.0f, 1.0f, "%.2f"},
                              {obj::LengthSlider, "LENGTH", 4.0f, 32.0f, 32.0f, "%.1f"},
                              {obj::ColorSlider, "COLOUR", 0.0f, 1.0f, 0.0f, nullptr}};
  // Rows start at 110, 186, 262 and 338, and the loop leaves y at 414. The hint then covers 412 to
  // 506 of the card's 516, so a fifth control would need a taller card.
  float y = 110;
  for (const Control& c : controls) {
    FlatLabel(card, std::string(c.slider) + "Caption", {40, y, 220, 64}, c.caption, 40, UI::kMuted,
              Text::HAlign::kLeft);
    engine::Slider* slider =
        UI::DragSlider(card, c.slider, {270, y + 16, 500, 32}, c.min, c.max, {});
    // The beam handlers are the BeamSliders's to add.
    slider->onValueChanged.clear();
    // Has to come before Readout, which reads the value at once to draw its first text or colour.
    slider->SetValueWithoutNotify(c.value);
    if (!c.format) {
      // White leaves the hues of the track sprite untinted, and the clear fill keeps the slider's
      // bar from covering them.
      auto* track = slider->gameObject().GetComponent<engine::Image>();
      track->sprite = EffectArt::HueTrack();
      track->color = UI::kWhite;
      slider->fillImage->color = Rgba{};
    }
    Readout(slider, card, c, y);
    y += 76;
  }
  FlatLabel(card, "BeamControlsHint", {20, y - 2, 960, 94},
            "CLICK: SHOT   \xC2\xB7   F: PHOTO\nHOLD RIGHT / SPACE: BEAM", 40, UI::kMuted);
  return menu->GetComponent<engine::Button>();
}

// Returns the menu button.
engine::Button* BuildUi(engine::World& world, GameObject* turret) {
  GameObject* canvas = UI::Canvas(world, "EffectsCanvas");
  canvas->AddComponent<BeamSliders>();
  // Made before the controls because the menu button binds to this very object.
  auto* jump = world.CreateObject("JumpScene")->AddComponent<JumpScene>();
  jump->scene_index = 0;  // the menu
  BuildMarquee(canvas);
  engine::Button* menu = BuildControls(canvas, *jump);
  Text* caption = UI::Label(canvas, "ShowcaseCaption", {0, 420, 1080, 52},
                            "DEMO  \xC2\xB7  MOVE THE POINTER TO TAKE OVER", 40, UI::kMuted);
  auto* show = world.CreateObject("Showcase")->AddComponent<EffectsShowcase>();
  // The showcase gets the turret itself, not the shooter under it.
  show->Gun = turret;
  show->Caption = &caption->gameObject();
  show->Fire1Key = kFire1Key;
  show->Fire2Key = kFire2Key;
  return menu;
}

engine::EventSystem* BuildInput(engine::World& world) {
  auto* events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  // The key names at the end of these two lists are the ones the showcase is given, so its presses
  // reach the same buttons as a player's.
  events->BindButton(input::Fire1, {engine::EventSystem::kMouseLeft, "Z", kFire1Key});
  events->BindButton(input::Fire2, {engine::EventSystem::kMouseRight, "X", kFire2Key});
  world.CreateObject("ScreenShot")->AddComponent<ScreenshotKey>();
  return events;
}

}  // namespace

void EffectsScene::Register(engine::Engine& engine) {
  engine.scenes().Register(scene::Effects, &EffectsScene::Build);
  BeamTemplates::Register(engine.templates());
  // Ties the name to the number BuildRange puts on the pane, so that a lookup by name and the
  // layer set by number agree.
  engine::LayerMask::SetLayerName(kNoBeamHitLayer, layer::NoBeamHit);
}

void EffectsScene::Build(engine::World& world) {
  world.CreateObject("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = UI::kInk;
  // Input and turret come before the UI: the last line needs the event system to bind Escape, and
  // BuildUi needs the turret. The UI is built while that line's argument is evaluated, and the
  // menu button it returns is what Escape clicks.
  engine::EventSystem* events = BuildInput(world);
  BuildRange(world);
  GameObject* turret = BuildTurret(world);
  events->BindKeyClick("Escape", {BuildUi(world, turret)});
}

}  // namespace game
