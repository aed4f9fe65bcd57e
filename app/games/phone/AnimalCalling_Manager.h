#pragma once
// The animal-calling phone: a keypad whose digits fill the dialled strip, a call button
// that rings an animal (ringback, then its voice clip after clip for half a minute or
// more), a contact list of five animals with random numbers, and an incoming call that
// rings by itself after 30 seconds without a tap. Every entry point is a button of the
// game's template.
#include <memory>
#include <set>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class Canvas;
class Image;
}  // namespace engine

class AnimalCalling_Manager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  // Seconds without activity before the phone rings by itself.
  static constexpr float defaultRecieveCallTimer = 30;
  // Seconds until the first incoming call; the template of the list's "IncomingCall" tile
  // makes it ring almost at once. Later calls wait defaultRecieveCallTimer.
  float firstRecieveCallTimer = defaultRecieveCallTimer;
  static constexpr int contactCount = 5;
  // Right inset of the dialled strip with nothing dialled; each digit takes 30 off it,
  // up to the seventh.
  static constexpr float scrollviewValue = 230;
  static constexpr float kDigitWidening = 30;
  static constexpr int kWideningDigits = 7;
  // Anchored y of a panel out of sight and in place; every slide takes kSlideSeconds.
  static constexpr float kHiddenY = -650;
  static constexpr float kShownY = 0;
  static constexpr float kSlideSeconds = 0.25f;

  // --- set on the game's template
  Clip bgMusic;
  Clip callStartSound;       // outgoing call starts, incoming call answered
  Clip callConnectingSound;  // ringback, looped while connecting
  Clip callReceivedSound;    // ringtone, looped while an incoming call rings
  Clip callEndSound;         // every hang-up
  Clip buttonSound;          // contact list opens or closes
  std::vector<Clip> animalSounds;
  std::vector<Clip> dialTones;
  engine::Ref<engine::RectTransform> content;                     // outgoing call screen
  engine::Ref<engine::RectTransform> content_receivedCall;        // incoming-call panel
  engine::Ref<engine::RectTransform> content_Holder_ContactList;  // contact list panel
  engine::Ref<engine::Image> animalFace;
  engine::Ref<engine::Image> animalFace_receivedCall;
  std::vector<SpritePtr> animalFaces;
  std::vector<SpritePtr> animalFaces_ContactList;  // at least contactCount entries
  engine::Ref<engine::Canvas> _gameCanvas;
  engine::Ref<engine::Canvas> _callScreenCanvas, _recieveCallScreenCanvas, _contactScreenCanvas;
  engine::Ref<engine::Transform> endCallRecieverTransform;      // hang-up handset (a rectangle)
  engine::Ref<engine::Transform> receiveCallRecieverTransform;  // answer handset
  engine::Ref<engine::Transform> contactListContentParent;
  engine::ObjectTemplate contactListPrefab;    // a row: a button and a ContactListPrefabsScript
  std::vector<SpritePtr> contactListNumbers;   // index d shows the digit d
  engine::ObjectTemplate numberDialledPrefab;  // one dialled digit: an image
  engine::Ref<engine::Transform> numberDialledParent;
  engine::Ref<engine::RectTransform> numberDailledScrollRect;
  SpritePtr _notificationPanelBackground;

  // --- the template's buttons
  void DialNumber(int numberChar);
  void ConnectCall();
  void ConnectContactCall(int faceIndex);
  void EndCall();
  void OnClick_OpenContactList();
  void OnClick_CloseContactList();
  void OnClick_Recieve_ReceivedCall();
  void OnClick_End_ReceivedCall();

  // --- state, for the frame and for tests
  int dialledNumberCounter() const { return _dialledNumberCounter; }
  float scrollViewChangingValue() const { return _scrollViewChangingValue; }
  bool doRecieveCall() const { return _doRecieveCall; }
  float currentRecieveCallTimer() const { return _currentRecieveCallTimer; }
  float callConnectTime() const { return _callConnectTime; }
  float callActiveTime() const { return _callActiveTime; }
  bool isContactListOpen() const { return _isContactListOpen; }
  float endCallRecieverOriginalXPos() const { return _endCallRecieverOriginalXPos; }

  std::string TypeName() const override { return "AnimalCalling_Manager"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StartCall(const SpritePtr& face);
  void RearmCountdown();
  void StopCountdown();
  void ResetDialled();
  void ReceiveCallMethod();
  void LatePlayBGMusic();
  void InstantiateContacts();
  void AssignRandomImagesToContact();
  void AssignRandomNumbersToContact();
  void DestroyContacts();
  int GetRandomNumber();
  std::vector<SpritePtr> GenerateNumberForAnimal(int randomNumber) const;
  void StopCallSounds();
  engine::Routine ProcessCall();
  engine::Routine GetCallMethod();
  engine::Routine ProcessReceivedCall();
  engine::Routine PlayAnimalSound();

  int _dialledNumberCounter = 0;
  float _scrollViewChangingValue = scrollviewValue;
  bool _doRecieveCall = true;
  float _currentRecieveCallTimer = defaultRecieveCallTimer;
  float _callConnectTime = 0;
  float _callActiveTime = 0;
  bool _endCall = false;
  engine::Ref<engine::AudioSource> _audioSource;  // ringback, ringtone or the current voice
  engine::RoutineHandle _callCoroutine;
  engine::RoutineHandle _animalSoundCoroutine;
  engine::RoutineHandle getCallCoroutine;
  bool _isContactListOpen = false;
  std::set<int> excludedNumbers;
  float _endCallRecieverOriginalXPos = -1;
  engine::TweenHandle _contentSlide, _receivedSlide, _contactsSlide, _handsetSlide;
};
