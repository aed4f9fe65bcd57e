/*
 * Runs the emoji chat as turns between the child's taps and timed replies. AddMessage posts a
 * bubble and either starts a Reply routine or, while one is still running, leaves the message to
 * CheckForLastReply a second later. Three fields steer this: _recentDino names who posted last,
 * _addReply is true once a reply has taken up the messages so far, and _sendingReply is true while
 * a reply is under way. Separately, Begin measures the emoji strip and shifts it to its far end,
 * and the reveal listener glides it back.
 */
#include "app/games/phone/ChatWithDino_Manager.h"

#include <algorithm>
#include <cmath>

#include "app/games/common/GameFrame.h"
#include "app/plugin/audio/SoundManager.h"
#include "app/util/extensions/BehaviourExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"

namespace {

void PlayEffect(const ChatWithDino_Manager::Clip& clip) {
  if (SoundManager* sm = SoundManager::Instance(); sm && clip) sm->PlaySound(clip);
}

// Null when the parent is null or has too few children, so nested lookups need no checks in
// between.
engine::Transform* ChildOf(engine::Transform* t, int index) {
  return t && index < t->childCount() ? t->GetChild(index) : nullptr;
}

// Scrolls a view to its bottom over `seconds`; the tween dies with the view.
void ScrollToBottom(engine::ScrollRect* view, float seconds) {
  if (!view) return;
  engine::Ref<engine::ScrollRect> ref = view;
  engine::tween::Float(
      view->verticalNormalizedPosition(), 0, seconds,
      [ref](float v) {
        if (ref) ref->SetVerticalNormalizedPosition(v);
      },
      view);
}

}  // namespace

void ChatWithDino_Manager::Awake() {
  if (SoundManager* sm = SoundManager::Instance()) sm->PlayBgMusic(bgMusic);
}

void ChatWithDino_Manager::OnEnable() {
  engine::Ref<ChatWithDino_Manager> self = this;
  _revealListener = GameFrame::AddRevealListener([self] {
    if (self) self->OnSceneRevealed();
  });
  _listening = true;
}

void ChatWithDino_Manager::OnDisable() {
  // _listening records that an id is really held, so a disable without a matching enable removes
  // nothing.
  if (_listening) GameFrame::RemoveRevealListener(_revealListener);
  _listening = false;
}

void ChatWithDino_Manager::Start() { StartRoutine(Begin()); }

engine::Routine ChatWithDino_Manager::Begin() {
  GameFrame::ChangeUpperPanelImage(_notificationPanelBackground);
  GameFrame::RenderThroughMainCamera(_gameCanvas.Get());
  co_await engine::WaitUntil([] { return SoundManager::Instance() != nullptr; });
  StartReply(0);
  engine::RectTransform* strip = chatContentParent.Get();
  engine::RectTransform* window = chatViewPort.Get();
  if (!strip || !window) co_return;
  // The widths are read just below, so the layout must be settled first. A strip of 1500 in a
  // window of 1000 gives an overhang of 500 and starts at x = -500.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*window);
  // A strip that fits its window has nowhere to glide from.
  _endScrollVal = std::max(0.0f, strip->rect().width - window->rect().width);
  strip->SetAnchoredPosition({-_endScrollVal, strip->anchoredPosition().y});
}

void ChatWithDino_Manager::OnSceneRevealed() {
  engine::Log::Info("Back to zero ");
  // From here the field holds thousandths of the overhang, not units: 500 becomes 0.5, and 0.5 /
  // scrollSpeed makes a glide of one second.
  _endScrollVal = std::fabs(_endScrollVal) / 1000.0f;
  if (chatContentParent) engine::tween::AnchorPosX(*chatContentParent, 0, _endScrollVal / scrollSpeed);
}

void ChatWithDino_Manager::AddMessage(int emojiIndex) {
  _recentDino = dinoAString;
  if (engine::GameObject* bubble = dinoA.Instantiate(content.Get()))
    if (engine::Transform* emoji = ChildOf(ChildOf(&bubble->transform(), 0), 0))
      if (auto* image = emoji->gameObject().GetComponent<engine::Image>();
          image && emojiIndex >= 0 && emojiIndex < static_cast<int>(emojiSprites.size()))
        image->SetSprite(emojiSprites[emojiIndex]);
  PlayEffect(messageSound);
  // Must be cleared before StartReply, or Reply would return at once.
  _addReply = false;
  if (!_sendingReply) StartReply(engine::Random::Shared().Range(kMinReplyDelay, kMaxReplyDelay));
  Library::Extensions::BehaviourExtensions::Invoke(
      this, [this] { CheckForLastReply(); }, kLastReplyCheckSeconds);
}

void ChatWithDino_Manager::CheckForLastReply() {
  // Messages posted at 0.2 s and 0.5 s into a running reply are checked at 1.2 s and 1.5 s. The
  // first check starts one reply, which changes _recentDino, so the second does nothing.
  if (_recentDino == dinoAString) StartReply(kGatheredReplyDelay);
}

void ChatWithDino_Manager::StartReply(float delay) { replyCoroutine = StartRoutine(Reply(delay)); }

engine::Routine ChatWithDino_Manager::Reply(float delay) {
  if (_addReply) co_return;
  _addReply = true;
  _sendingReply = true;
  _recentDino = dinoBString;

  engine::GameObject* bubble = dinoB.Instantiate(content.Get());
  PlayEffect(messageSound);
  engine::Transform* holder = bubble ? ChildOf(&bubble->transform(), 0) : nullptr;
  engine::Transform* emojiTransform = ChildOf(holder, 0);
  // Held as a Ref because the bubble may be gone by the time the wait below ends.
  engine::Ref<engine::Image> emoji =
      emojiTransform ? emojiTransform->gameObject().GetComponent<engine::Image>() : nullptr;
  engine::Ref<engine::Transform> typing = ChildOf(holder, 1);
  if (emoji && !emojiSprites.empty())
    emoji->SetSprite(emojiSprites[engine::Random::Shared().Range(0, static_cast<int>(emojiSprites.size()))]);
  ScrollToBottom(scrollRect.Get(), 0.5f);

  co_await engine::WaitForSeconds(delay);

  if (typing) typing->gameObject().SetActive(false);
  if (emoji) {
    emoji->gameObject().SetActive(true);
    engine::tween::Scale(emoji->transform(), 1.0f, 0.3f);
    if (engine::GameObject* burst = _explosionEffectreply.Instantiate(nullptr))
      burst->transform().SetPosition(emoji->transform().position());
  }
  PlayEffect(replyExplosionSound);
  co_await engine::WaitForSeconds(0.1f);
  // Cleared last, so a message tapped during the pop-in still waits for its check.
  _sendingReply = false;
}
