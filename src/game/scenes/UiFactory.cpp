#include "game/scenes/UiFactory.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace game {

engine::GameObject* UiFactory::Canvas(engine::World& world, const std::string& name, int order) {
  engine::GameObject* root = world.CreateObject(name);
  root->AddComponent<engine::Canvas>()->sortingOrder = order;
  return root;
}

engine::GameObject* UiFactory::Node(engine::GameObject* parent, const std::string& name,
                                    SDL_FRect rect) {
  engine::GameObject* node = parent->world().CreateObject(name, parent);
  node->AddComponent<engine::RectTransform>()->SetRect(rect.x, rect.y, rect.w, rect.h);
  return node;
}

engine::Image* UiFactory::Panel(engine::GameObject* parent, const std::string& name, SDL_FRect rect,
                                engine::Rgba color, float cornerRadius) {
  auto* image = Node(parent, name, rect)->AddComponent<engine::Image>();
  image->color = color;
  image->cornerRadius = cornerRadius;
  return image;
}

engine::Image* UiFactory::Picture(engine::GameObject* parent, const std::string& name,
                                  SDL_FRect rect, std::shared_ptr<engine::Sprite> sprite) {
  auto* image = Node(parent, name, rect)->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  image->preserveAspect = true;
  return image;
}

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

engine::Slider* UiFactory::Bar(engine::GameObject* parent, const std::string& name, SDL_FRect rect,
                               engine::Rgba fill) {
  engine::Image* track = Panel(parent, name, rect, kTrack, rect.h / 2);
  engine::Image* filled =
      Panel(&track->gameObject(), name + "Fill", {4, 4, rect.w - 8, rect.h - 8}, fill);
  auto* bar = track->gameObject().AddComponent<engine::Slider>();
  bar->interactable = false;
  bar->fillImage = filled;
  return bar;
}

}  // namespace game
