#pragma once
// The emoji chat with the dinosaur: tapping an emoji of the bottom strip posts it as the
// child's bubble; the dinosaur's bubble appears at once with a typing indicator and,
// after a short pause, pops in a random emoji with a burst. The dinosaur greets first,
// and answers each burst of the child's messages once.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
class ScrollRect;
}  // namespace engine

class ChatWithDino_Manager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  // Who added the last bubble.
  static inline const std::string dinoAString = "Dino_A";  // the child
  static inline const std::string dinoBString = "Dino_B";  // the dinosaur
  // On reveal the emoji strip glides back to its start over (overhang / 1000) / scrollSpeed
  // seconds: one second per 500 units.
  static constexpr float scrollSpeed = 0.5f;
  // A message not answered within this time gets the reply that gathers the pending ones.
  static constexpr float kLastReplyCheckSeconds = 1.0f;
  static constexpr float kGatheredReplyDelay = 0.5f;
  static constexpr float kMinReplyDelay = 0.1f, kMaxReplyDelay = 0.9f;

  // --- set on the game's template
  Clip bgMusic;
  Clip messageSound;         // every new bubble
  Clip replyExplosionSound;  // the dinosaur's emoji pops in
  engine::Ref<engine::Canvas> _gameCanvas;
  engine::ObjectTemplate dinoA;         // child's bubble: first child's first child is the emoji image
  engine::ObjectTemplate dinoB;         // dinosaur's bubble: first child holds the emoji and the typing dots
  std::vector<SpritePtr> emojiSprites;  // the button for emoji i passes i
  engine::Ref<engine::ScrollRect> scrollRect;            // the chat history
  engine::Ref<engine::RectTransform> content;            // the bubbles (a vertical layout)
  engine::Ref<engine::RectTransform> chatContentParent;  // the strip of emoji buttons
  engine::Ref<engine::RectTransform> chatViewPort;       // the strip's window
  SpritePtr _notificationPanelBackground;
  engine::ObjectTemplate _explosionEffectreply;

  // --- the emoji buttons
  void AddMessage(int emojiIndex);

  const std::string& recentDino() const { return _recentDino; }
  bool sendingReply() const { return _sendingReply; }
  float endScrollVal() const { return _endScrollVal; }

  std::string TypeName() const override { return "ChatWithDino_Manager"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine Begin();
  void OnSceneRevealed();
  void CheckForLastReply();
  void StartReply(float delay);
  engine::Routine Reply(float delay);

  std::string _recentDino;
  bool _sendingReply = false;
  bool _addReply = false;
  float _endScrollVal = 0;
  engine::RoutineHandle replyCoroutine;
  unsigned long long _revealListener = 0;
  bool _listening = false;
};
