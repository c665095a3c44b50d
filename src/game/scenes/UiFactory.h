#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHandler.h"
#include "game/core/SideSheet.h"

namespace engine {
class FocusScope;
class Image;
class Slider;
}  // namespace engine

namespace game {

// Shorthands for building the game's UI in scene code, with its colours.
class UiFactory {
 public:
  static constexpr engine::Rgba kInk = engine::Rgba::Hex(0x0b0f1a, 255);
  static constexpr engine::Rgba kPanel = engine::Rgba::Hex(0x101626, 200);
  static constexpr engine::Rgba kWhite = engine::Rgba::Hex(0xffffff, 255);
  static constexpr engine::Rgba kMuted = engine::Rgba::Hex(0xb8c2d9, 255);
  static constexpr engine::Rgba kAccent = engine::Rgba::Hex(0xffb21a, 255);
  static constexpr engine::Rgba kDanger = engine::Rgba::Hex(0xff3b4e, 255);
  static constexpr engine::Rgba kTrack = engine::Rgba::Hex(0x05070d, 170);
  static constexpr engine::Rgba kGo = engine::Rgba::Hex(0x39d98a, 255);

  // The side panels of a wide window in these colours.
  static SideLook SidePanelLook();

  // A root canvas drawn over the world.
  static engine::GameObject* Canvas(engine::World& world, const std::string& name, int order = 0);
  static engine::GameObject* Node(engine::GameObject* parent, const std::string& name,
                                  SDL_FRect rect);
  static engine::Image* Panel(engine::GameObject* parent, const std::string& name, SDL_FRect rect,
                              engine::Rgba color, float cornerRadius = 0.0f);
  static engine::Image* Picture(engine::GameObject* parent, const std::string& name, SDL_FRect rect,
                                std::shared_ptr<engine::Sprite> sprite);
  static engine::Text* Label(engine::GameObject* parent, const std::string& name, SDL_FRect rect,
                             const std::string& text, int size, engine::Rgba color = kWhite,
                             engine::Text::HAlign align = engine::Text::HAlign::kCenter);
  // A label naming the controls of the device last used: pointer, keyboard or pad.
  struct DeviceTexts {
    std::string pointer, keys, pad;
  };
  static engine::Text* DeviceLabel(engine::GameObject* parent, const std::string& name,
                                   SDL_FRect rect, const DeviceTexts& texts, int size,
                                   engine::Rgba color = kMuted);
  // A bar the game fills: dark track, coloured fill driven by the slider's value; not dragged.
  static engine::Slider* Bar(engine::GameObject* parent, const std::string& name, SDL_FRect rect,
                             engine::Rgba fill);
  // A bar whose fill image (named name, returned) the game sets by its fill amount, cut into
  // equal segments by thin notches; it starts empty.
  static engine::Image* FillBar(engine::GameObject* parent, const std::string& name, SDL_FRect rect,
                                engine::Rgba fill, int segments = 1);

  // Controls that call onClick ({&target, &T::Method} or {&target, &T::Method, arg}), named
  // after that method as replays and the driver find them.
  static engine::GameObject* TextButton(engine::GameObject* parent, const std::string& name,
                                        SDL_FRect rect, const std::string& label,
                                        engine::Rgba color, engine::UiHandler onClick,
                                        int fontSize = 52);
  static engine::GameObject* IconButton(engine::GameObject* parent, const std::string& name,
                                        SDL_FRect rect, std::shared_ptr<engine::Sprite> icon,
                                        engine::UiHandler onClick);
  // A slider the player drags: dark track, accent fill and a round knob; its value goes to
  // onValueChanged ({&target, &T::Method} of a method taking a float).
  static engine::Slider* DragSlider(engine::GameObject* parent, const std::string& name,
                                    SDL_FRect rect, float min, float max,
                                    engine::UiHandler onValueChanged);
  // A full-screen shade for a panel shown over the others; it takes the clicks meant for the
  // controls under it.
  static engine::GameObject* Overlay(engine::GameObject* parent, const std::string& name);
  // Makes a panel one for keys and the pad: it opens on the control named primary, and Escape
  // or pad B press the one named back (both found among its descendants; "" for none).
  static engine::FocusScope* Focus(engine::GameObject* panel, const std::string& primary,
                                   const std::string& back = "");
  // The opaque card of a pop-up panel.
  static engine::GameObject* Card(engine::GameObject* parent, const std::string& name,
                                  SDL_FRect rect);
  // A wide button with an icon before its label, calling onClick.
  static engine::GameObject* OfferButton(engine::GameObject* parent, const std::string& name,
                                         SDL_FRect rect, std::shared_ptr<engine::Sprite> icon,
                                         const std::string& label, engine::Rgba color,
                                         engine::UiHandler onClick, int fontSize = 60);
  // Makes a node scale about its middle rather than its top-left corner.
  static void PivotAtCentre(engine::GameObject* node);
  // A pop from `from` of full size, each time the node is shown, in real time (panels also
  // open while the game stands still).
  static void PopOnShow(engine::GameObject* node, float from);
};

}  // namespace game
