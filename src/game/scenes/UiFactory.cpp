// The small builders every menu and HUD scene uses (panels, labels, buttons, pills, icons) with the
// game's palette and fonts, so that screens look alike and keep their margins.

#include "game/scenes/UiFactory.h"

#include <cassert>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/DeviceHint.h"

namespace game {

// Creates an object without a parent for a screen's nodes to hang from. A lower order draws
// further back: the score popup uses -1 to stay under the HUD.
engine::GameObject* UiFactory::Canvas(engine::World& world, const std::string& name, int order) {
  engine::GameObject* root = world.CreateObject(name);
  root->AddComponent<engine::Canvas>()->sortingOrder = order;
  return root;
}

// The base of the other builders. The rect is relative to the parent, measured from its top-left
// corner with y growing downwards. The parent must not be null, since the child is created in its
// world.
engine::GameObject* UiFactory::Node(engine::GameObject* parent, const std::string& name,
                                    SDL_FRect rect) {
  engine::GameObject* node = parent->world().CreateObject(name, parent);
  node->AddComponent<engine::RectTransform>()->SetRect(rect.x, rect.y, rect.w, rect.h);
  return node;
}

// Callers that want rounded ends pass half the rect's height as the radius, which turns the panel
// into a pill.
engine::Image* UiFactory::Panel(engine::GameObject* parent, const std::string& name, SDL_FRect rect,
                                engine::Rgba color, float cornerRadius) {
  auto* image = Node(parent, name, rect)->AddComponent<engine::Image>();
  image->color = color;
  image->cornerRadius = cornerRadius;
  return image;
}

// The sprite keeps its proportions inside the rect, so a rect of another shape leaves empty space
// instead of stretching it.
engine::Image* UiFactory::Picture(engine::GameObject* parent, const std::string& name,
                                  SDL_FRect rect, std::shared_ptr<engine::Sprite> sprite) {
  auto* image = Node(parent, name, rect)->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  image->preserveAspect = true;
  return image;
}

// Sets a soft dark shadow by default. TextButton and OfferButton clear it afterwards, because they
// put dark ink on a coloured face.
engine::Text* UiFactory::Label(engine::GameObject* parent, const std::string& name, SDL_FRect rect,
                               const std::string& text, int size, engine::Rgba color,
                               engine::Text::HAlign align) {
  auto* label = Node(parent, name, rect)->AddComponent<engine::Text>(text, size);
  label->color = color;
  label->bold = true;
  label->alignment = align;
  label->shadowColor = engine::Rgba::Hex(0x000000, 150);
  return label;
}

// The slider sits on the track and drives the fill, a child of the track. Both the track and the
// slider are therefore reached through the returned slider's object.
engine::Slider* UiFactory::Bar(engine::GameObject* parent, const std::string& name, SDL_FRect rect,
                               engine::Rgba fill) {
  engine::Image* track = Panel(parent, name, rect, kTrack, rect.h / 2);
  // A 4-unit margin on each side leaves the track showing as a rim: a 600 by 46 bar gets a 592 by
  // 38 fill. The rect must be larger than 8 both ways.
  engine::Image* filled =
      Panel(&track->gameObject(), name + "Fill", {4, 4, rect.w - 8, rect.h - 8}, fill);
  auto* bar = track->gameObject().AddComponent<engine::Slider>();
  // Keeps the player from dragging it; DragSlider turns this back on for its own use.
  bar->interactable = false;
  bar->fillImage = filled;
  return bar;
}

// Has no slider: the caller gets the fill image and sets its fillAmount directly. The plain name
// goes to the fill, while the track is called name + "Track".
engine::Image* UiFactory::FillBar(engine::GameObject* parent, const std::string& name,
                                  SDL_FRect rect, engine::Rgba fill, int segments) {
  engine::GameObject* track =
      &Panel(parent, name + "Track", rect, kTrack, rect.h / 2)->gameObject();
  const float inset = 5.0f, w = rect.w - 2 * inset, h = rect.h - 2 * inset;
  engine::Image* filled = Panel(track, name, {inset, inset, w, h}, fill, h / 2);
  filled->fillAmount = 0.0f;
  // Segments need one notch fewer than their count, so 1 draws none. For a width of 600 and 10
  // segments, w is 590 and the first notch starts at 5 + 59 - 2 = 62, its 4 units centred on the
  // boundary at 64. Notches are created after the fill so that they lie over it.
  for (int i = 1; i < segments; ++i) {
    Panel(track, name + "Notch" + std::to_string(i), {inset + w * i / segments - 2, inset, 4, h},
          engine::Rgba::Hex(0x0b0f1a, 230));
  }
  return filled;
}

// The face carries both the name and the Button, and it is what the caller gets back; the label is
// a child covering the whole face, which centres the text.
engine::GameObject* UiFactory::TextButton(engine::GameObject* parent, const std::string& name,
                                          SDL_FRect rect, const std::string& label,
                                          engine::Rgba color, engine::UiHandler onClick,
                                          int fontSize) {
  engine::Image* face = Panel(parent, name, rect, color, rect.h / 2);
  Label(&face->gameObject(), name + "Label", {0, 0, rect.w, rect.h}, label, fontSize, kInk)
      ->shadowColor = engine::Rgba{};
  face->gameObject().AddComponent<engine::Button>()->onClick.push_back(std::move(onClick));
  return &face->gameObject();
}

// The radius is half the width, so a square rect gives a round button.
engine::GameObject* UiFactory::IconButton(engine::GameObject* parent, const std::string& name,
                                          SDL_FRect rect, std::shared_ptr<engine::Sprite> icon,
                                          engine::UiHandler onClick) {
  engine::Image* face = Panel(parent, name, rect, kPanel, rect.w / 2);
  // The icon takes the middle 60 percent: on a 100 by 100 face it starts at 20, 20 and measures 60
  // by 60.
  Picture(&face->gameObject(), name + "Icon",
          {rect.w * 0.2f, rect.h * 0.2f, rect.w * 0.6f, rect.h * 0.6f}, std::move(icon));
  face->gameObject().AddComponent<engine::Button>()->onClick.push_back(std::move(onClick));
  return &face->gameObject();
}

// Builds on Bar, then makes it interactable and adds a range, a knob and the handler.
engine::Slider* UiFactory::DragSlider(engine::GameObject* parent, const std::string& name,
                                      SDL_FRect rect, float min, float max,
                                      engine::UiHandler onValueChanged) {
  engine::Slider* slider = Bar(parent, name, rect, kAccent);
  slider->interactable = true;
  engine::GameObject& track = slider->gameObject();
  slider->SetMinValue(min);
  slider->SetMaxValue(max);
  // The knob is taller than the track so that it is easy to grab: a height of 50 gives a knob of
  // 80, standing out 15 above and below.
  const float knobSize = rect.h * 1.6f;
  engine::Image* knob =
      Panel(&track, name + "Knob", {0, 0, knobSize, knobSize}, kWhite, knobSize / 2);
  auto* knobRect = knob->gameObject().GetComponent<engine::RectTransform>();
  // Ties the knob's centre to the left end of the track at half height. The position is set after
  // the anchors and pivot because it is measured from them.
  knobRect->anchorMin = knobRect->anchorMax = {0.0f, 0.5f};
  knobRect->pivot = {0.5f, 0.5f};
  knobRect->anchoredPosition = {0.0f, 0.0f};
  slider->handle = knobRect;
  // Added last, so setting the range above cannot call the handler while the screen is still being
  // built.
  slider->onValueChanged.push_back(std::move(onValueChanged));
  return slider;
}

engine::GameObject* UiFactory::Overlay(engine::GameObject* parent, const std::string& name) {
  // Spans the whole 1080 by 1920 layout, and its alpha of 200 dims what is beneath without hiding
  // it.
  engine::Image* shade = Panel(parent, name, {0, 0, 1080, 1920}, engine::Rgba::Hex(0x05070d, 200));
  // A button without handlers: a click on the shade goes nowhere.
  shade->gameObject().AddComponent<engine::Button>()->focusable = false;
  // Nor do keys: while it shows, nothing under it is reached.
  shade->gameObject().AddComponent<engine::FocusScope>();
  // Starts hidden; the caller adds its contents and activates it to open it.
  shade->gameObject().SetActive(false);
  return &shade->gameObject();
}

namespace {

// Searches depth first below root, testing each child before that child's own children; root
// itself is not tested. With duplicate names the first in that order wins, and nullptr means no
// match.
engine::GameObject* Descendant(engine::GameObject* root, const std::string& name) {
  for (engine::Transform* child : root->transform().children()) {
    engine::GameObject& c = child->gameObject();
    if (c.name == name) return &c;
    if (engine::GameObject* found = Descendant(&c, name)) return found;
  }
  return nullptr;
}

}  // namespace

// Call this after the panel's controls exist, since the names are looked up once, here, and stored
// as pointers.
engine::FocusScope* UiFactory::Focus(engine::GameObject* panel, const std::string& primary,
                                     const std::string& back) {
  auto* scope = panel->GetComponent<engine::FocusScope>();
  // Reuses a scope already present, such as the one Overlay adds, so the panel does not end up
  // with two.
  if (!scope) scope = panel->AddComponent<engine::FocusScope>();
  // An empty name skips the lookup and leaves the field as it was, so a later call can set one
  // target without clearing the other.
  if (engine::GameObject* p = primary.empty() ? nullptr : Descendant(panel, primary)) {
    scope->primary = p->GetComponent<engine::Selectable>();
  }
  if (engine::GameObject* b = back.empty() ? nullptr : Descendant(panel, back)) {
    // The way back has to be a Button because it gets pressed, whereas the primary control may be
    // any Selectable.
    scope->back = b->GetComponent<engine::Button>();
  }
  // Catches a misspelt name, or an object without the needed component, in debug builds. With
  // NDEBUG defined the check is gone and the scope simply lacks that target.
  assert((primary.empty() || scope->primary) && (back.empty() || scope->back));
  return scope;
}

// Shows the pointer wording at first and gives DeviceHint, on the same object, the three wordings
// to choose from.
engine::Text* UiFactory::DeviceLabel(engine::GameObject* parent, const std::string& name,
                                     SDL_FRect rect, const DeviceTexts& texts, int size,
                                     engine::Rgba color) {
  engine::Text* label = Label(parent, name, rect, texts.pointer, size, color);
  auto* hint = label->gameObject().AddComponent<DeviceHint>();
  hint->pointer = texts.pointer;
  hint->keys = texts.keys;
  hint->pad = texts.pad;
  return label;
}

// Has the same colour as kPanel but full alpha, so nothing beneath shows through the card.
engine::GameObject* UiFactory::Card(engine::GameObject* parent, const std::string& name,
                                    SDL_FRect rect) {
  return &Panel(parent, name, rect, engine::Rgba::Hex(0x101626, 255), 48)->gameObject();
}

engine::GameObject* UiFactory::OfferButton(engine::GameObject* parent, const std::string& name,
                                           SDL_FRect rect, std::shared_ptr<engine::Sprite> icon,
                                           const std::string& label, engine::Rgba color,
                                           engine::UiHandler onClick, int fontSize) {
  engine::GameObject* face = &Panel(parent, name, rect, color, 40)->gameObject();
  // The horizontal layout scales with the height. At a height of 100 the icon is 56 square at 24,
  // 22 and ends at 80; the label starts at 85 and stops 10 short of the right edge.
  const float iconSize = rect.h * 0.56f;
  Picture(face, name + "Icon", {rect.h * 0.24f, (rect.h - iconSize) / 2, iconSize, iconSize},
          std::move(icon));
  Label(face, name + "Label", {rect.h * 0.85f, 0, rect.w - rect.h * 0.95f, rect.h}, label, fontSize,
        kInk)
      ->shadowColor = engine::Rgba{};
  face->AddComponent<engine::Button>()->onClick.push_back(std::move(onClick));
  return face;
}

// Moving the pivot alone would shift the node by half its size, so the position is moved to match:
// a 1000 by 480 node gains 500, 240 and stays where it was. It expects the top-left pivot and must
// run once per node, as a second call would add the half size again.
void UiFactory::PivotAtCentre(engine::GameObject* node) {
  auto* rect = node->GetComponent<engine::RectTransform>();
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition += rect->sizeDelta * 0.5f;
}

// Recentres the node itself, so do not also call PivotAtCentre on it, and give the node its final
// size first, because the shift is worked out from it.
void UiFactory::PopOnShow(engine::GameObject* node, float from) {
  PivotAtCentre(node);
  auto* animator = node->AddComponent<engine::Animator>();
  animator->unscaledTime = true;
  engine::Animator::Clip pop;
  pop.duration = 0.3f;
  // Captures from by value because the clip goes on using it after this function has returned.
  pop.pose = [from](engine::GameObject& o, float t) {
    // Lands on exactly 1: rounded panels draw cleanest unscaled.
    float overshoot = t >= 1.0f ? 1.0f : 1.0f + 0.08f * std::sin(t * 3.14159f);
    // The scale grows in a straight line from `from` to 1, multiplied by a bump of up to 8
    // percent. With from at 0.8, t = 0.5 gives 0.9 * 1.08 = 0.972, and t = 0.75 gives about 1.004,
    // slightly past full size before it settles.
    o.transform().localScale = glm::vec3((from + (1.0f - from) * t) * overshoot);
  };
  animator->AddClip("Pop", pop);
  // Must match the clip name registered above, as the clip is chosen by this string.
  animator->playOnEnable = "Pop";
}

}  // namespace game
