/*
 * Mirrors the ads simulation as UI objects. Each LateUpdate asks which banners, full-screen ad and
 * form are on show, compares them with the objects made earlier, and builds or destroys only the
 * difference. The buttons call into the simulation and do not remove their own objects; a later
 * sync sees the change and clears the picture. Banners and ads are held between frames by weak
 * pointers, so the overlay never keeps one alive.
 */
#include "app/ads/SimulatedAdCreatives.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/platform/ads/AdsSimulation.h"
#include "engine/platform/ads/BannerView.h"
#include "engine/platform/ads/FullScreenAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VedeZerEdodoz::Scripts {

namespace ads = engine::platform::ads;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

// The overlay canvas has no scaler: one canvas unit is one screen pixel, so the strip lands
// exactly on the pixels the SDK gives for the banner.
RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(&go->transform()); }

// Anchors are fractions of the parent, and the zero offsets add no margin: {0.08, 0.2} to {0.92,
// 0.8} gives a box 84% as wide and 60% as high as the parent, in its middle.
GameObject* Panel(const std::string& name, engine::Transform& parent, Vec2 anchorMin, Vec2 anchorMax,
                  Color color) {
  GameObject* go = GameObject::Create(name, &parent, true);
  RectTransform* rt = Rect(go);
  // Fills exactly its anchors' box (Stretch would reset the anchors to the whole parent).
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetOffsetMin({});
  rt->SetOffsetMax({});
  go->AddComponent<engine::Image>()->SetColor(color);
  return go;
}

void Label(engine::Transform& parent, const std::string& text, int size, Color color) {
  GameObject* go = GameObject::Create("Label", &parent, true);
  Rect(go)->SetAnchors({0, 0}, {1, 1});
  Rect(go)->Stretch({16, 8}, {-16, -8});
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor(color);
  // Keeps the text out of pointer hits, which are meant for the panel beneath it that carries the
  // button.
  label->SetRaycastTarget(false);
}

engine::Button* ButtonOn(GameObject* go, std::function<void()> onClick) {
  auto* button = go->AddComponent<engine::Button>();
  button->onClick.Add(std::move(onClick));
  return button;
}

// The alpha of 0.85 lets the app show faintly behind cards and forms.
const Color kBackdrop{0.05f, 0.05f, 0.12f, 0.85f};
const Color kCard{1.0f, 0.97f, 0.88f, 1};
const Color kInk{0.15f, 0.15f, 0.25f, 1};
const Color kBanner{1.0f, 0.93f, 0.55f, 1};
const Color kClose{0.95f, 0.35f, 0.35f, 1};

}  // namespace

SimulatedAdCreatives* SimulatedAdCreatives::Ensure() {
  // The Ref tests false once the overlay has been destroyed, so the next call builds a new one
  // instead of returning a dead pointer.
  static engine::Ref<SimulatedAdCreatives> overlay;
  if (overlay) return overlay.Get();
  GameObject* go = GameObject::Create("SimulatedAdCreatives", nullptr, true);
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(kSortingOrder);
  // Without a raycaster the canvas would be drawn, but its buttons would get no pointer events.
  go->AddComponent<engine::GraphicRaycaster>();
  overlay = go->AddComponent<SimulatedAdCreatives>();
  engine::DontDestroyOnLoad(go);
  return overlay.Get();
}

void SimulatedAdCreatives::LateUpdate() {
  SyncBanners();
  SyncFullScreen();
  SyncForm();
}

void SimulatedAdCreatives::SyncBanners() {
  auto& sim = ads::AdsSimulation::Current();
  std::vector<std::shared_ptr<ads::BannerView>> wanted;
  for (auto& banner : sim.LiveBanners())
    if (banner->isVisible() && banner->isLoaded()) wanted.push_back(banner);
  // Drops each strip whose banner has expired or is no longer wanted, or whose object has gone. If
  // only the object was lost, the loop below builds a new strip in the same frame.
  std::erase_if(_strips, [&](const Strip& s) {
    auto banner = s.banner.lock();
    bool keep = banner && s.object && std::find(wanted.begin(), wanted.end(), banner) != wanted.end();
    if (!keep && s.object) engine::Destroy(s.object.Get());
    return !keep;
  });
  for (auto& banner : wanted) {
    bool shown = std::any_of(_strips.begin(), _strips.end(),
                             [&](const Strip& s) { return s.banner.lock() == banner; });
    if (!shown) _strips.push_back({banner, MakeStrip(banner)});
  }
}

GameObject* SimulatedAdCreatives::MakeStrip(const std::shared_ptr<ads::BannerView>& banner) {
  GameObject* go = GameObject::Create("SimulatedBanner", &transform(), true);
  engine::Rect area = banner->ScreenRect();
  RectTransform* rt = Rect(go);
  // With anchors and pivot at the bottom left, the anchored position is the strip's lower left
  // corner in pixels: a 320 by 50 area at (40, 0) covers 40 to 360 across and 0 to 50 up.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({area.width, area.height});
  rt->SetAnchoredPosition({area.x, area.y});
  go->AddComponent<engine::Image>()->SetColor(kBanner);
  std::weak_ptr<ads::BannerView> weak = banner;
  ButtonOn(go, [weak] {
    if (auto b = weak.lock()) b->SimulateClick();
  });
  // The text size follows the strip's height, with the fraction cut off: a height of 52 gives
  // 20.8, so 20.
  Label(go->transform(), "Test Ad  -  banner", static_cast<int>(area.height * 0.4f), kInk);
  return go;
}

void SimulatedAdCreatives::SyncFullScreen() {
  auto showing = ads::AdsSimulation::Current().showingAd();
  // The test on showing matters: with no ad on show and an expired _cardFor, both pointers are
  // null and compare equal, and the old card would stay on screen.
  if (showing && showing == _cardFor.lock() && _card) return;
  if (_card) engine::Destroy(_card.Get());
  _card.Reset();
  // Both are cleared before the new card is made, so when one ad directly follows another, the old
  // card goes and the new one appears in the same sync.
  _cardFor.reset();
  if (!showing) return;
  _cardFor = showing;
  _card = MakeCard(showing);
}

GameObject* SimulatedAdCreatives::MakeCard(const std::shared_ptr<ads::FullScreenAd>& ad) {
  GameObject* backdrop = Panel("SimulatedFullScreenAd", transform(), {0, 0}, {1, 1}, kBackdrop);
  GameObject* card = Panel("Card", backdrop->transform(), {0.08f, 0.2f}, {0.92f, 0.8f}, kCard);
  std::weak_ptr<ads::FullScreenAd> weak = ad;
  ButtonOn(card, [weak] {
    if (auto a = weak.lock()) a->SimulateClick();
  });
  bool rewarded = ad->format() == ads::AdFormat::Rewarded;
  Label(card->transform(),
        rewarded ? "Test Ad\nRewarded: close it to collect the reward" : "Test Ad\nInterstitial", 64, kInk);
  // Placed in fractions of the card, not of the screen: across, 0.08 + 0.82 * 0.84 is about 0.77
  // of the screen's width, where the button's left edge falls.
  GameObject* close = Panel("CloseButton", card->transform(), {0.82f, 0.86f}, {0.97f, 0.98f}, kClose);
  ButtonOn(close, [weak] {
    if (auto a = weak.lock()) a->Close();
  });
  Label(close->transform(), "X", 56, Color{1, 1, 1, 1});
  return backdrop;
}

void SimulatedAdCreatives::SyncForm() {
  auto open = ads::AdsSimulation::Current().openForm();
  // Nothing to do when no form was or is open, or when the same kind is open and its object still
  // exists. A change of kind or a lost object goes on to rebuild.
  if (open == _formKind && (!open || _form)) return;
  if (_form) engine::Destroy(_form.Get());
  _form.Reset();
  _formKind = open;
  if (open) _form = MakeForm(*open);
}

GameObject* SimulatedAdCreatives::MakeForm(ads::ConsentFormKind kind) {
  GameObject* backdrop = Panel("SimulatedConsentForm", transform(), {0, 0}, {1, 1}, kBackdrop);
  GameObject* card = Panel("Card", backdrop->transform(), {0.08f, 0.3f}, {0.92f, 0.7f}, kCard);
  Label(card->transform(),
        kind == ads::ConsentFormKind::Consent ? "Consent (test form)\nMay this app show ads?"
                                              : "Privacy options (test form)\nChange your ad choices",
        52, kInk);
  GameObject* go = Panel("ContinueButton", card->transform(), {0.3f, 0.05f}, {0.7f, 0.22f}, kBanner);
  // Only tells the simulation; SyncForm removes the object once openForm() is empty.
  ButtonOn(go, [] { ads::AdsSimulation::Current().DismissForm(); });
  Label(go->transform(), "Continue", 48, kInk);
  return backdrop;
}

}  // namespace VedeZerEdodoz::Scripts
