#pragma once
// The toy phone rings while the child lingers on the selection screen: after 30 s of the
// countdown, a panel with a random animal face slides up and a ringtone loops for 30 s.
// Answered, the animal talks clip after clip for 30 to 45 s and hangs up by itself; hung
// up (or left ringing), the countdown starts again.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

class ReceivedCallingManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  static constexpr float defaultRecieveCallTimer = 30;  // seconds of countdown
  static constexpr float kRingTime = 30;                // seconds the phone rings
  static constexpr float kTalkTimeMin = 30, kTalkTimeMax = 45;
  static constexpr float kHiddenY = -650, kShownY = 0;  // anchored y of the panel
  static constexpr float kSlideTime = 0.25f;
  static constexpr float kVoiceDelay = 0.7f;   // before the first voice, sounds on
  static constexpr float kMusicDelay = 0.75f;  // before the music resumes, sounds on
  static constexpr float kSilentVoicePause = 1;

  // The first manager created (a new one once the previous is gone).
  static ReceivedCallingManager* instance() { return Instance().Get(); }

  Clip callStartSound;
  Clip callReceivedSound;
  Clip callEndSound;
  std::vector<Clip> animalSounds;
  engine::Ref<engine::RectTransform> content_receivedCall;
  engine::Ref<engine::Image> animalFace_receivedCall;
  std::vector<std::shared_ptr<engine::Sprite>> animalFaces;
  // Fills the clips and faces above when the phone rings; they are let go when the call
  // ends. A dozen voices and faces are megabytes, and the panel can wait minutes on the
  // selection screen for its next call. Unset, what was set when it was built stays.
  std::function<void(ReceivedCallingManager&)> loadCall;
  engine::Ref<engine::RectTransform> endCallRecieverTransform;
  engine::Ref<engine::Transform> receiveCallRecieverTransform;
  bool doRecieveCall = true;

  float currentRecieveCallTimer = defaultRecieveCallTimer;

  void OnClick_Recieve_ReceivedCall();
  void OnClick_End_ReceivedCall();
  void SetDoRecieveCall(bool val) { doRecieveCall = val; }
  void ResetRecieveCallTimer() { currentRecieveCallTimer = defaultRecieveCallTimer; }

  // Run-time state, readable for the tests.
  bool endCall() const { return _endCall; }
  float callActiveTime() const { return _callActiveTime; }
  engine::AudioSource* currentSource() const { return _audioSource.Get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ReleaseCall();
  void GetCall();
  engine::Routine RingCall();
  engine::Routine ProcessReceivedCall();
  engine::Routine PlayAnimalSound();
  void SlidePanel(float y);
  void ShowAnswerHandset(bool on);
  static engine::Ref<ReceivedCallingManager>& Instance();

  float _callConnectTime = kRingTime;
  float _callActiveTime = 0;
  bool _endCall = false;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::RoutineHandle _callCoroutine, _animalSoundCoroutine, getCallCoroutine;
  float endCallRecieverOriginalXPos = 0;
};
