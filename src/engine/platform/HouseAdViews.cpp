// Builds the objects the house ads show: the banner strip, the full-screen video card with its
// countdown, skip and install buttons, and the pump that drives the ad service every frame.

#include "engine/platform/HouseAdViews.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HouseAdArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The game's palette, so the ads look like part of it.
constexpr Rgba kInk = Rgba::Hex(0x0b0f1a);
constexpr Rgba kPanel = Rgba::Hex(0x101626);
constexpr Rgba kWhite = Rgba::Hex(0xffffff);
constexpr Rgba kMuted = Rgba::Hex(0xb8c2d9);
constexpr Rgba kAccent = Rgba::Hex(0xffb21a);

constexpr float kWidth = float(Canvas::kWidth);
constexpr float kHeight = float(Canvas::kHeight);

// Calls its function every frame, whatever the time scale.
class Pump : public Behaviour {
 public:
  explicit Pump(std::function<void()> tick) : tick_(std::move(tick)) {}
  void Update() override { tick_(); }

 private:
  std::function<void()> tick_;
};

// The rect is relative to the parent: the "AD" text starts at 0, 0 inside a tag that itself stands
// at 136, 20.
GameObject* Node(GameObject* parent, const std::string& name, SDL_FRect r) {
  GameObject* node = parent->world().CreateObject(name, parent);
  node->AddComponent<RectTransform>()->SetRect(r.x, r.y, r.w, r.h);
  return node;
}

Image* Panel(GameObject* parent, const std::string& name, SDL_FRect r, Rgba color,
             float radius = 0.0f) {
  auto* image = Node(parent, name, r)->AddComponent<Image>();
  image->color = color;
  image->cornerRadius = radius;
  return image;
}

Text* Label(GameObject* parent, const std::string& name, SDL_FRect r, const std::string& text,
            int size, Rgba color, bool bold = true, Text::HAlign align = Text::HAlign::kCenter) {
  auto* label = Node(parent, name, r)->AddComponent<Text>(text, size);
  label->color = color;
  label->bold = bold;
  label->alignment = align;
  return label;
}

void Icon(GameObject* parent, SDL_FRect r) {
  auto* image = Node(parent, "AdIcon", r)->AddComponent<Image>();
  image->sprite = HouseAdArt::Icon();
  image->preserveAspect = true;
}

Button* OnClick(GameObject* object, const std::function<void()>& fn) {
  auto* button = object->AddComponent<Button>();
  button->onClick.emplace_back(fn);
  return button;
}

// Inactive from the start, so that building the ads shows nothing until SetBannerShown or
// SetVideoShown asks for it.
GameObject* HiddenCanvas(GameObject* root, const std::string& name, int order) {
  GameObject* canvas = root->world().CreateObject(name, root);
  canvas->AddComponent<Canvas>()->sortingOrder = order;
  canvas->SetActive(false);
  return canvas;
}

// Whole seconds still to go, as a countdown shows them.
int SecondsLeft(double left) { return std::max(1, int(std::ceil(left - Time::kEpsilon))); }

}  // namespace

// Creates no objects yet; the first EnsureBuilt does that.
HouseAdViews::HouseAdViews(HouseAdService::Promo promo, Handlers handlers)
    : promo_(std::move(promo)), handlers_(std::move(handlers)) {}

HouseAdViews::~HouseAdViews() {
  // The buttons and the pump call into the service: they go with it.
  if (GameObject* root = root_.get()) root->world().DestroyImmediate(root);
}

void HouseAdViews::EnsureBuilt() {
  // One lost object, say only progress_, is enough to replace the whole tree. The new canvases are
  // hidden again, so the caller has to set what is shown once more.
  if (root_ && banner_ && video_ && skip_ && skipWait_ && countdown_ && progress_) return;
  // Part of it was destroyed: start over. Not at once, as its pump may be running now.
  if (GameObject* root = root_.get()) {
    // Destroy leaves the old tree in place for a while, so it is switched off first and does not
    // show beside the new one.
    root->SetActive(false);
    root->world().Destroy(root);
  }
  Build();
}

void HouseAdViews::Build() {
  World& world = Engine::Get().world();
  GameObject* root = world.CreateObject("HouseAds");
  world.DontDestroyOnLoad(root);
  // The pump sits on the root and not on a canvas, as both canvases are inactive while no ad is
  // shown.
  root->AddComponent<Pump>(handlers_.tick);
  root_ = root;
  banner_ = BuildBanner(root);
  video_ = BuildVideo(root);
}

GameObject* HouseAdViews::BuildBanner(GameObject* root) {
  GameObject* canvas = HiddenCanvas(root, "HouseAdBanner", kBannerOrder);
  Image* strip =
      Panel(canvas, "AdBanner", {0, kHeight - kBannerHeight, kWidth, kBannerHeight}, kInk);
  GameObject* s = &strip->gameObject();
  // The whole strip is the button; the call-to-action panel on it is only drawn and has no Button
  // of its own.
  OnClick(s, handlers_.install);
  Panel(s, "AdBannerEdge", {0, 0, kWidth, 4}, kAccent);
  // Every line at 40 canvas pixels, the smallest the game's own labels use.
  Icon(s, {20, 25, 100, 100});
  Image* tag = Panel(s, "AdBannerTag", {136, 20, 76, 48}, kAccent, 10);
  Label(&tag->gameObject(), "AdBannerTagText", {0, 0, 76, 48}, "AD", 40, kInk);
  // The title ends at 226 + 560 = 786 and the pitch at 136 + 660 = 796, both just short of the
  // call to action at 800.
  Label(s, "AdBannerTitle", {226, 14, 560, 58}, promo_.title, 40, kWhite, true,
        Text::HAlign::kLeft);
  Label(s, "AdBannerPitch", {136, 78, 660, 54}, promo_.pitch, 40, kMuted, false,
        Text::HAlign::kLeft);
  // A radius of half the height, 41 of 82, gives fully round ends.
  Image* cta = Panel(s, "AdBannerCta", {800, 35, 264, 82}, kAccent, 41);
  Label(&cta->gameObject(), "AdBannerCtaText", {0, 0, 264, 82}, promo_.callToAction, 40, kInk);
  return canvas;
}

GameObject* HouseAdViews::BuildVideo(GameObject* root) {
  GameObject* canvas = HiddenCanvas(root, "HouseAdVideo", kVideoOrder);
  canvas->GetComponent<Canvas>()->modal = true;
  // Takes every pointer hit, so nothing of the game below can be pressed.
  Image* blocker = Panel(canvas, "AdBlocker", Canvas::FullRect(), Rgba::Hex(0x05070d, 232));
  blocker->gameObject().AddComponent<Selectable>()->focusable = false;
  Label(canvas, "AdSponsored", {60, 70, 700, 90}, "SPONSORED", 40, kMuted, true,
        Text::HAlign::kLeft);
  BuildTimer(canvas);
  BuildCard(canvas);
  Image* skip = Panel(canvas, "AdSkip", {690, 1590, 330, 116}, kAccent, 58);
  Button* skipButton = OnClick(&skip->gameObject(), handlers_.skip);
  // The top of the focus: keys and the pad reach nothing of the game under the video, and
  // once skipping is allowed the press and back keys skip it.
  auto* scope = canvas->AddComponent<FocusScope>();
  scope->primary = skipButton;
  scope->back = skipButton;
  Image* face = Panel(&skip->gameObject(), "AdSkipFace", {5, 5, 320, 106}, kPanel, 53);
  Label(&face->gameObject(), "AdSkipText", {0, 0, 320, 106}, "SKIP  \u00bb", 44, kWhite);
  skip_ = &skip->gameObject();
  skipWait_ = Label(canvas, "AdSkipWait", {690, 1590, 330, 116}, "", 40, kMuted);
  return canvas;
}

void HouseAdViews::BuildTimer(GameObject* parent) {
  // A disc of 110 with a disc of 98 on it, inset by 6, leaves a ring 6 wide.
  Image* ring = Panel(parent, "AdTimer", {920, 60, 110, 110}, kAccent, 55);
  Image* face = Panel(&ring->gameObject(), "AdTimerFace", {6, 6, 98, 98}, kPanel, 49);
  countdown_ = Label(&face->gameObject(), "AdCountdown", {0, 0, 98, 98}, "", 50, kWhite);
}

void HouseAdViews::BuildCard(GameObject* parent) {
  Image* edge = Panel(parent, "AdCardEdge", {86, 336, 908, 1188}, kAccent.WithAlpha(0.45f), 44);
  GameObject* card =
      &Panel(&edge->gameObject(), "AdCard", {4, 4, 900, 1180}, kPanel, 40)->gameObject();
  Label(card, "AdCardCaption", {0, 44, 900, 56}, "MORE FROM OUR GARAGE", 40, kAccent);
  Icon(card, {240, 130, 420, 420});
  Label(card, "AdCardTitle", {30, 590, 840, 100}, promo_.title, 78, kWhite);
  Label(card, "AdCardPitch", {90, 700, 720, 120}, promo_.pitch, 42, kMuted, false);
  Image* cta = Panel(card, "AdInstall", {150, 870, 600, 130}, kAccent, 65);
  // A key meant for the game must not leave it for a store page: only the pointer takes it.
  OnClick(&cta->gameObject(), handlers_.install)->focusable = false;
  Label(&cta->gameObject(), "AdInstallText", {0, 0, 600, 130}, promo_.callToAction, 52, kInk);
  Image* track = Panel(card, "AdProgressTrack", {80, 1086, 740, 18}, Rgba::Hex(0x27314d), 9);
  progress_ = Panel(&track->gameObject(), "AdProgress", {0, 0, 740, 18}, kAccent, 9);
}

void HouseAdViews::SetBannerShown(bool shown) {
  EnsureBuilt();
  // SetActive is called only on a change, so this can be repeated every frame.
  if (banner_->activeSelf() != shown) banner_->SetActive(shown);
}

void HouseAdViews::SetVideoShown(bool shown) {
  EnsureBuilt();
  if (video_->activeSelf() != shown) video_->SetActive(shown);
}

// Only updates the widgets; whether the card is visible is up to SetVideoShown.
void HouseAdViews::ShowCountdown(double elapsed, double total) {
  EnsureBuilt();
  // Rounded up and never below 1: with 5 seconds in all, 0.2 elapsed shows 5 and 4.5 elapsed shows
  // 1. The epsilon keeps a remainder a hair above 3 from showing as 4.
  countdown_->SetText(std::to_string(SecondsLeft(total - elapsed)));
  // A total of zero or less counts as finished, which also avoids dividing by it. After 2 of 5
  // seconds the bar is at 0.4.
  progress_->fillAmount = total > 0.0 ? float(std::clamp(elapsed / total, 0.0, 1.0)) : 1.0f;
  // The epsilon lets a frame that lands a hair before 2 seconds count as having reached it.
  bool canSkip = elapsed + Time::kEpsilon >= HouseAdService::kSkipAfterSeconds;
  if (skip_->activeSelf() != canSkip) skip_->SetActive(canSkip);
  if (skipWait_->gameObject().activeSelf() == canSkip) skipWait_->gameObject().SetActive(!canSkip);
  if (!canSkip) {
    skipWait_->SetText("SKIP IN " +
                       std::to_string(SecondsLeft(HouseAdService::kSkipAfterSeconds - elapsed)));
  }
}

}  // namespace engine
