/*
 * Runs the pretend call as a cycle of timers and routines. Update counts down to GetCall, which
 * starts RingCall; answering swaps that for ProcessReceivedCall, which runs PlayAnimalSound beside
 * it. An unanswered ring, a finished talk and a hang-up all finish in OnClick_End_ReceivedCall,
 * which rearms the countdown. The routines share _audioSource, the ring or voice being waited on,
 * and _endCall, which tells the voice loop to stop after its current clip.
 */
#include "app/shell/ReceivedCallingManager.h"

#include "app/ads/AdsHandler.h"
#include "app/plugin/PluginManager.h"
#include "engine/ui/Canvas.h"
#include "app/plugin/audio/SoundManager.h"
#include "app/plugin/audio/WaitForAudioSource.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "app/util/extensions/BehaviourExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using VedeZerEdodoz::PluginManager;
using VedeZerEdodoz::PrefsAttribute;
using VedeZerEdodoz::SavedPrefsHandler;
using VedeZerEdodoz::WaitForAudioSource;

namespace {
bool SoundsOn() { return SavedPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus); }

// Gives null without a sound player or a clip, so callers check the result before using it.
engine::AudioSource* Play(const ReceivedCallingManager::Clip& clip, bool voice) {
  auto* sounds = SoundManager::Instance();
  if (!sounds || !clip) return nullptr;
  return voice ? sounds->PlaySound_Voice(clip) : sounds->PlaySound(clip);
}
}  // namespace

engine::Ref<ReceivedCallingManager>& ReceivedCallingManager::Instance() {
  static engine::Ref<ReceivedCallingManager> ref;
  return ref;
}

void ReceivedCallingManager::Awake() {
  // The first manager keeps the slot; OnDestroy empties it only for its holder, so a later
  // duplicate going away leaves the first in place.
  if (!Instance()) Instance() = this;
  if (content_receivedCall)
    content_receivedCall->SetAnchoredPosition({content_receivedCall->anchoredPosition().x, kHiddenY});
  currentRecieveCallTimer = defaultRecieveCallTimer;
  // Answering slides this handset to x 0, so its starting x is kept for the slide back at hang-up.
  if (endCallRecieverTransform) endCallRecieverOriginalXPos = endCallRecieverTransform->anchoredPosition().x;
}

void ReceivedCallingManager::OnDestroy() {
  // The call's sounds play on the persistent sound player, so they outlive this screen
  // unless stopped here: a ring must not follow the child into the game.
  if (_audioSource) {
    _audioSource->SetLoop(false);
    _audioSource->Stop();
  }
  if (Instance().Get() == this) Instance().Reset();
}

void ReceivedCallingManager::Update() {
  // While the flag is off the countdown freezes rather than restarts: with 12 s left, 12 s remain
  // when it is set again.
  if (!doRecieveCall) return;
  currentRecieveCallTimer -= engine::Time().deltaTime();
  if (currentRecieveCallTimer <= 0) GetCall();
}

void ReceivedCallingManager::SlidePanel(float y) {
  if (content_receivedCall) engine::tween::AnchorPosY(*content_receivedCall, y, kSlideTime);
}

void ReceivedCallingManager::ShowAnswerHandset(bool on) {
  if (receiveCallRecieverTransform) receiveCallRecieverTransform->gameObject().SetActive(on);
}

void ReceivedCallingManager::GetCall() {
  engine::Log::Info("Get Call from Princess");
  doRecieveCall = false;
  ResetRecieveCallTimer();
  // Must come before the face is picked and the ring starts, as both read what it fills.
  if (loadCall) loadCall(*this);
  if (auto* facade = PluginManager::Instance()) facade->PauseBgMusic();
  if (!animalFaces.empty() && animalFace_receivedCall) {
    // The pick is used directly as an index, so the upper bound has to be exclusive.
    int pick = engine::Random::Shared().Range(0, static_cast<int>(animalFaces.size()));
    animalFace_receivedCall->SetSprite(animalFaces[static_cast<std::size_t>(pick)]);
  }
  // The sheet rests above the banner's strip, so nothing of it hides behind the ad.
  auto* canvas = content_receivedCall ? content_receivedCall->gameObject().GetComponentInParent<engine::Canvas>() : nullptr;
  // The banner strip is in screen pixels but the panel's y is in canvas units: 120 pixels at scale
  // 2 lift it by 60. Scale 1 stands in when there is no usable canvas scale.
  float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
  SlidePanel(kShownY + VedeZerEdodoz::Scripts::AdsHandler::BannerStripPixels() / scale);
  _endCall = false;
  _callConnectTime = kRingTime;
  getCallCoroutine = StartRoutine(RingCall());
}

engine::Routine ReceivedCallingManager::RingCall() {
  engine::AudioSource* ring = Play(callReceivedSound, false);
  _audioSource = ring;
  if (ring) ring->SetLoop(true);
  co_await engine::WaitForSeconds(_callConnectTime);
  // Looping ends before the wait below, because a looping source never finishes by itself; the
  // ring plays out its current pass.
  if (_audioSource) _audioSource->SetLoop(false);
  _endCall = true;
  co_await WaitForAudioSource(_audioSource.Get());
  OnClick_End_ReceivedCall();
}

void ReceivedCallingManager::OnClick_Recieve_ReceivedCall() {
  engine::Log::Info("OnClick_Recieve_ReceivedCall method is getting called ");
  if (_audioSource) {
    _audioSource->SetLoop(false);
    _audioSource->Stop();
  }
  // Drawn before ProcessReceivedCall starts, which waits for this long.
  _callActiveTime = engine::Random::Shared().Range(kTalkTimeMin, kTalkTimeMax);
  Play(callStartSound, false);
  _callCoroutine = StartRoutine(ProcessReceivedCall());
  if (endCallRecieverTransform) engine::tween::AnchorPosX(*endCallRecieverTransform, 0, kSlideTime);
  ShowAnswerHandset(false);
  // Left running, RingCall would hang up in mid-talk: answered 10 s into the ring, it would wake
  // 20 s later.
  StopRoutine(getCallCoroutine);
}

engine::Routine ReceivedCallingManager::ProcessReceivedCall() {
  engine::Log::Info("ProcessReceivedCall method is getting called ");
  if (SoundsOn()) co_await engine::WaitForSeconds(kVoiceDelay);
  _animalSoundCoroutine = StartRoutine(PlayAnimalSound());
  // Counts from after the voice delay, and the voice then playing is heard out: 30 s of talk with
  // sounds on lasts at least 30.7 s.
  co_await engine::WaitForSeconds(_callActiveTime);
  _endCall = true;
  co_await WaitForAudioSource(_audioSource.Get());
  OnClick_End_ReceivedCall();
}

engine::Routine ReceivedCallingManager::PlayAnimalSound() {
  do {
    engine::Log::Info("PlayAnimalSound is gettting called ");
    Clip voice;
    if (!animalSounds.empty())
      voice = animalSounds[static_cast<std::size_t>(
          engine::Random::Shared().Range(0, static_cast<int>(animalSounds.size())))];
    _audioSource = Play(voice, true);
    // Without a voice to wait for (no sound player), the animal pauses instead, so the
    // chain never spins.
    if (!_audioSource) co_await engine::WaitForSeconds(kSilentVoicePause);
    // _endCall is tested only between clips, so at least one voice is tried and none is cut short
    // by the talk time.
    co_await WaitForAudioSource(_audioSource.Get());
  } while (!_endCall);
}

// What loadCall gave goes; a clip still playing (the hang-up) is held by its player.
void ReceivedCallingManager::ReleaseCall() {
  callStartSound.reset();
  callReceivedSound.reset();
  callEndSound.reset();
  animalSounds.clear();
  animalFaces.clear();
}

void ReceivedCallingManager::OnClick_End_ReceivedCall() {
  engine::Log::Info("OnClickEndReceivedCall method is getting called ");
  // Stopping the source alone would not do: on an early hang-up _endCall is still false, and the
  // loop would go on to another voice.
  StopRoutine(_animalSoundCoroutine);
  StopRoutine(_callCoroutine);
  if (_audioSource && _audioSource->isPlaying()) _audioSource->Stop();
  // Played before ReleaseCall, which drops this clip.
  Play(callEndSound, false);
  // Without loadCall nothing would refill the clips and faces for the next call, so they are kept.
  if (loadCall) ReleaseCall();
  SlidePanel(kHiddenY);
  if (endCallRecieverTransform)
    engine::tween::AnchorPosX(*endCallRecieverTransform, endCallRecieverOriginalXPos, kSlideTime);
  ShowAnswerHandset(true);
  if (SoundsOn()) {
    Library::Extensions::BehaviourExtensions::Invoke(
        this,
        [] {
          if (auto* facade = PluginManager::Instance()) facade->PlayBgMusic();
        },
        kMusicDelay);
  } else if (auto* facade = PluginManager::Instance()) {
    facade->PlayBgMusic();
  }
  doRecieveCall = true;
  ResetRecieveCallTimer();
  StopRoutine(getCallCoroutine);
}
