/*
 * Builds the dinosaur chat: a header, a scrolling history and a scrolling strip of emoji keys on
 * one canvas, with the manager on the root. The two bubbles and the star burst are not made here;
 * the manager receives build functions for them, along with the rectangles of the history and the
 * strip. A tap on an emoji key passes the key's index to AddMessage, and the same index is that
 * emoji's place in emojiSprites, so strip and list have to be filled together.
 */
#include "content/games/phone/templates/DinoChatTemplate.h"

#include <string>

#include "app/games/common/KeepAboveBanner.h"
#include "app/games/phone/ChatWithDino_Manager.h"
#include "app/games/phone/PulseEffect.h"
#include "content/games/phone/PhoneArtList.h"
#include "content/games/phone/templates/PhoneTemplateKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content::templates::phone {

using namespace engine;
namespace kit = content::ui;

namespace {

using Manager = ChatWithDino_Manager;

constexpr float kRowHeight = 240;
constexpr Vec2 kBubbleSize{310, 230};
constexpr float kEmojiKey = 180;
// The bubbles' 9-slice corners look best a little smaller than the picture's own pixels.
constexpr float kBubbleBorderScale = 0.8f;

RectTransform& RectOf(Component& c) { return static_cast<RectTransform&>(c.transform()); }

// A chat row as wide as the history, `kRowHeight` high; the layout gives it its width.
RectTransform* ChatRow(Transform* parent, const std::string& name) {
  RectTransform* row = kit::Rect(*parent, name, {}, {1000, kRowHeight});
  return row;
}

// A bubble pinned to one side of its row (right for the child, left for the dinosaur).
Image* Bubble(RectTransform& row, const std::string& picture, bool right) {
  // With anchor and pivot on the same side, the offset is the free space at that edge: 175 holds
  // the avatar, which is 150 wide, centred 80 in, and so ends at 155, leaving a gap of 20.
  Image* bubble = kit::Image(row, "Bubble", {right ? -175.0f : 175.0f, 0}, kBubbleSize, picture);
  RectTransform& rect = RectOf(*bubble);
  float side = right ? 1.0f : 0.0f;
  rect.SetAnchors({side, 0.5f}, {side, 0.5f});
  rect.SetPivot({side, 0.5f});
  KeepBorders(*bubble, kBubbleBorderScale);
  bubble->SetRaycastTarget(false);
  return bubble;
}

Image* Avatar(RectTransform& row, const std::string& picture, bool right) {
  Image* avatar = kit::Image(row, "Avatar", {right ? -80.0f : 80.0f, -30}, {150, 150}, picture);
  RectTransform& rect = RectOf(*avatar);
  float side = right ? 1.0f : 0.0f;
  rect.SetAnchors({side, 0.5f}, {side, 0.5f});
  avatar->SetRaycastTarget(false);
  return avatar;
}

// Made without a picture; preserving the aspect keeps whatever is put in later from being
// stretched into the square.
Image* BubbleEmoji(Transform& bubble) {
  Image* emoji = kit::Image(bubble, "Emoji", {0, 10}, {160, 160});
  emoji->SetRaycastTarget(false);
  emoji->SetPreserveAspect(true);
  return emoji;
}

// The child's bubble: Row → Bubble → Emoji (the manager sets the picture).
GameObject* BuildChildBubble(Transform* parent) {
  RectTransform* row = ChatRow(parent, Manager::dinoAString);
  Image* bubble = Bubble(*row, "ChatBubbleChild.png", true);
  BubbleEmoji(bubble->transform());
  Avatar(*row, "ChatAvatar_Child.png", true);
  return &row->gameObject();
}

// The dinosaur's bubble: Row → Bubble → (Emoji, hidden and shrunk until it pops in;
// Typing, three dots breathing one after another).
GameObject* BuildDinoBubble(Transform* parent) {
  RectTransform* row = ChatRow(parent, Manager::dinoBString);
  Image* bubble = Bubble(*row, "ChatBubbleDino.png", false);
  Image* emoji = BubbleEmoji(bubble->transform());
  // Two things hide the emoji, zero scale and being inactive, so showing it takes both: switch the
  // object on and scale it up. Until then only the typing dots are seen in the bubble.
  emoji->transform().SetLocalScale({0, 0, 1});
  emoji->gameObject().SetActive(false);
  RectTransform* typing = kit::Rect(bubble->transform(), "Typing", {0, 10}, {200, 60});
  for (int i = 0; i < 3; ++i) {
    // Dot centres lie at -62, 0 and 62, and the pulses begin at 0, 0.15 and 0.3 s, so the swelling
    // travels from left to right.
    Image* dot = kit::Image(*typing, "Dot", {(i - 1) * 62.0f, 0}, {46, 46}, "ChatTypingDot.png");
    dot->SetRaycastTarget(false);
    auto* pulse = dot->gameObject().AddComponent<PulseEffect>();
    pulse->scaleTo = 1.45f;
    pulse->seconds = 0.3f;
    pulse->delay = 0.15f * i;
  }
  Avatar(*row, "Emoji_Dino.png", false);
  return &row->gameObject();
}

// A shower of little stars where the dinosaur's emoji lands, drawn above the chat.
GameObject* BuildReplyBurst(Transform* parent) {
  GameObject* go = GameObject::Create("ReplyBurst", parent);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.duration = 0.4f;
  // One shot: nothing loops, and the stop action removes the object once the stars are gone, so
  // nobody has to clean it up.
  ps->main.looping = false;
  ps->main.startLifetime = ParticleCurve::Between(0.45f, 0.7f);
  ps->main.startSpeed = ParticleCurve::Between(2.5f, 4.5f);
  ps->main.startSize = ParticleCurve::Between(0.25f, 0.45f);
  ps->main.startRotation = ParticleCurve::Between(0, 360);
  ps->main.startColor = ParticleGradient::Between(Color{1, 0.85f, 0.2f, 1}, Color{1, 0.45f, 0.75f, 1});
  ps->main.stopAction = ParticleStopAction::Destroy;
  // No steady stream, just 18 stars at once at time 0. The longest-lived last 0.7 s.
  ps->emission.rateOverTime = 0;
  ps->emission.bursts.push_back({0, 18});
  ps->shape.shapeType = ParticleShapeType::Circle;
  ps->shape.radius = 0.3f;
  ps->sizeOverLifetime.enabled = true;
  // Stars shrink to a fifth of their starting size, the largest from 0.45 to 0.09, while a white
  // tint with falling alpha fades them without changing their colour.
  ps->sizeOverLifetime.size = ParticleCurve::Line(1, 0.2f);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = ParticleGradient::Over(Color::White(), Color{1, 1, 1, 0});
  if (auto star = Picture("Star.png")) ps->SetTexture(star->texture);
  ps->SetSortingLayerName("Foreground");
  ps->SetSortingOrder(50);
  return go;
}

void BuildHeader(Transform& canvas) {
  RectTransform* header = kit::Rect(canvas, "Header", {0, 650}, {1000, 200});
  Image* dino = kit::Image(*header, "DinoAvatar", {-330, 0}, {190, 190}, "Emoji_Dino.png");
  dino->SetRaycastTarget(false);
  auto* pulse = dino->gameObject().AddComponent<PulseEffect>();
  pulse->scaleTo = 1.06f;
  pulse->seconds = 0.8f;
  kit::Label(*header, "NameShadow", "Dino", 96, {84, -6}, {520, 160}, Color{0.1f, 0.35f, 0.1f, 0.5f},
             TextAnchor::MiddleLeft);
  kit::Label(*header, "Name", "Dino", 96, {80, 0}, {520, 160}, Color::White(), TextAnchor::MiddleLeft);
}

void BuildHistory(Transform& canvas, Manager& manager) {
  // Transparent, but it still takes touches, so the history can be dragged in the gaps between
  // bubbles, which ignore touches themselves.
  Image* view = kit::Image(canvas, "ChatView", {0, -40}, {1040, 1180}, "", {1, 1, 1, 0});
  view->gameObject().AddComponent<RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->horizontal = false;
  RectTransform* bubbles = kit::Rect(view->transform(), "Content", {}, {});
  bubbles->SetAnchors({0, 1}, {1, 1});
  bubbles->SetPivot({0.5f, 1});
  bubbles->SetSizeDelta({0, 0});
  auto* column = bubbles->gameObject().AddComponent<VerticalLayoutGroup>();
  // With the padding of 20 at top and bottom, n rows take 240n + 18(n - 1) + 40: four need 1054
  // and fit the view's 1180, five need 1312 and scroll.
  column->SetSpacing(18);
  column->SetPadding({10, 10, 20, 20});
  // The column stretches every row to the full width, which puts the side-anchored bubbles and
  // avatars at the view's edges; heights are left alone, so each row keeps its own kRowHeight.
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandWidth(true);
  column->SetChildForceExpandHeight(false);
  bubbles->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(bubbles);
  scroll->SetViewport(&RectOf(*view));
  manager.scrollRect = scroll;
  manager.content = bubbles;
}

void BuildEmojiStrip(Transform& canvas, Manager& manager) {
  Image* bar = kit::Panel(canvas, "EmojiBar", {1060, 300}, {0, -800});
  bar->gameObject().AddComponent<KeepAboveBanner>();
  Image* window = kit::Image(bar->transform(), "EmojiViewport", {}, {}, "", {1, 1, 1, 0});
  RectOf(*window).Stretch({30, 30}, {-30, -30});
  window->gameObject().AddComponent<RectMask2D>();
  auto* scroll = window->gameObject().AddComponent<ScrollRect>();
  scroll->vertical = false;

  RectTransform* strip = kit::Rect(window->transform(), "EmojiStrip", {}, {0, kEmojiKey});
  // Anchored and pivoted at the left, so the strip grows to the right from the window's edge. With
  // n keys it takes 180n + 14(n - 1) + 12: five need 968 and fit the window's 1000, six need 1162
  // and scroll.
  strip->SetAnchors({0, 0.5f}, {0, 0.5f});
  strip->SetPivot({0, 0.5f});
  auto* row = strip->gameObject().AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(14);
  row->SetPadding({6, 6, 0, 0});
  row->SetChildAlignment(TextAnchor::MiddleLeft);
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  strip->gameObject().AddComponent<ContentSizeFitter>()->SetHorizontalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(strip);
  scroll->SetViewport(&RectOf(*window));

  Ref<Manager> target = &manager;
  const auto& emojis = games::phone::ChatEmojis();
  // Index i ties three things together: the entry in emojiSprites, the key's place in the strip
  // and the number given to AddMessage. Skipping an emoji in just one of them would shift the
  // later keys against their pictures.
  for (int i = 0; i < static_cast<int>(emojis.size()); ++i) {
    const std::string address = games::phone::ChatEmojiAddress(emojis[i]);
    manager.emojiSprites.push_back(Picture(address));
    Button* key = kit::Button(*strip, emojis[i].name, {}, {kEmojiKey, kEmojiKey}, "ChatEmojiKey.png");
    Image* face = kit::Image(key->transform(), "Emoji", {0, 4}, {130, 130}, address);
    face->SetRaycastTarget(false);
    Bouncy(*key);
    // Both captures are copies, since the callback outlives this loop; a tap after the manager is
    // gone does nothing.
    key->onClick.Add([target, i] {
      if (target) target->AddMessage(i);
    });
  }
  manager.chatContentParent = strip;
  manager.chatViewPort = &RectOf(*window);
}

}  // namespace

GameObject* BuildDinoChat(Transform* parent) {
  GameObject* root = GameObject::Create("DinoChat", parent);
  auto* manager = root->AddComponent<Manager>();
  manager->bgMusic = Sound("DinoChat Music.wav");
  manager->messageSound = Sound("Pop.wav");
  manager->replyExplosionSound = Sound("Chime.wav");
  manager->_notificationPanelBackground = Picture("UpperPanel_DinoChat.png");
  // These hold functions, not objects: each use builds a fresh bubble or burst under the parent it
  // is given.
  manager->dinoA = ObjectTemplate{"Dino_A", BuildChildBubble};
  manager->dinoB = ObjectTemplate{"Dino_B", BuildDinoBubble};
  manager->_explosionEffectreply = ObjectTemplate{"ReplyBurst", BuildReplyBurst};

  Canvas* canvas = kit::CanvasRoot(&root->transform(), "GameCanvas", 0);
  manager->_gameCanvas = canvas;
  Image* background = kit::Image(canvas->transform(), "Background", {}, {}, "ChatBackground.png");
  RectOf(*background).Stretch();
  background->SetRaycastTarget(false);
  BuildHeader(canvas->transform());
  BuildHistory(canvas->transform(), *manager);
  BuildEmojiStrip(canvas->transform(), *manager);
  return root;
}

}  // namespace content::templates::phone
