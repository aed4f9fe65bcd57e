/*
 * Plays pretend phone calls: the child dials digits or picks a contact, or a countdown run by
 * Update brings a call in. A call is a chain of coroutines that rings, plays random animal voices
 * one after another for a random time, then hangs up. Both directions share _audioSource, _endCall
 * and the voice routine, so starting a call stops the countdown and ending it arms it again.
 * Raising _endCall stops new voices while the current one finishes, and the hang-up follows.
 */
#include "app/games/phone/AnimalCalling_Manager.h"

#include <cmath>
#include <string>

#include "app/games/phone/ContactListPrefabsScript.h"
#include "app/games/common/GameFrame.h"
#include "app/plugin/audio/SoundManager.h"
#include "app/plugin/audio/WaitForAudioSource.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "app/util/extensions/BehaviourExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using engine::AudioSource;
using engine::Log;
using engine::RectTransform;
using VedeZerEdodoz::WaitForAudioSource;

namespace {

engine::Random& Rng() { return engine::Random::Shared(); }

template <typename T>
const T* Pick(const std::vector<T>& list) {
  // An empty list gives null, which callers check before use. The result points into the list
  // itself, so it holds only until that list changes.
  if (list.empty()) return nullptr;
  return &list[Rng().Range(0, static_cast<int>(list.size()))];
}

// Null when there is no sound manager or no clip, so a caller that keeps the source has to test it
// before touching the loop flag.
AudioSource* PlayEffect(const AnimalCalling_Manager::Clip& clip) {
  SoundManager* sm = SoundManager::Instance();
  return sm && clip ? sm->PlaySound(clip) : nullptr;
}

AudioSource* PlayVoice(const AnimalCalling_Manager::Clip& clip) {
  SoundManager* sm = SoundManager::Instance();
  return sm && clip ? sm->PlaySound_Voice(clip) : nullptr;
}

bool SoundsOn() {
  return VedeZerEdodoz::SavedPrefsHandler::GetStatus(VedeZerEdodoz::PrefsAttribute::SoundsStatus);
}

// A new slide replaces one still running on the same panel, so a quick hang-up and
// re-dial never leaves two tweens pulling the panel different ways. Only the slide is
// killed: a key's own press bounce on the same object plays on.
void Slide(engine::TweenHandle& slide, RectTransform* panel, bool horizontal, float to) {
  if (slide) slide->Kill();
  slide.reset();
  if (!panel) return;
  slide = horizontal ? engine::tween::AnchorPosX(*panel, to, AnimalCalling_Manager::kSlideSeconds)
                     : engine::tween::AnchorPosY(*panel, to, AnimalCalling_Manager::kSlideSeconds);
}

void PlaceY(RectTransform* panel, float y) {
  if (panel) panel->SetAnchoredPosition({panel->anchoredPosition().x, y});
}

void Show(engine::Transform* t, bool on) {
  if (t) t->gameObject().SetActive(on);
}

}  // namespace

// ---- lifecycle --------------------------------------------------------------------------

void AnimalCalling_Manager::Awake() {
  if (SoundManager* sm = SoundManager::Instance()) sm->PlayBgMusic(bgMusic);
  // The panels are put at the hidden height at once, without a tween; the later slides start from
  // there.
  PlaceY(content.Get(), kHiddenY);
  PlaceY(content_receivedCall.Get(), kHiddenY);
  PlaceY(content_Holder_ContactList.Get(), kHiddenY);
  // The first incoming call has a delay of its own; rearming uses defaultRecieveCallTimer from
  // then on.
  _currentRecieveCallTimer = firstRecieveCallTimer;
  auto* handset = dynamic_cast<RectTransform*>(endCallRecieverTransform.Get());
  // Remembered because answering slides the handset to x = 0 and hanging up has to bring it back.
  // When the transform is no RectTransform, Slide is handed a null panel and the -1 goes unused.
  _endCallRecieverOriginalXPos = handset ? handset->anchoredPosition().x : -1;
}

void AnimalCalling_Manager::Start() {
  _scrollViewChangingValue = scrollviewValue;
  GameFrame::RenderThroughMainCamera(_gameCanvas.Get());
  GameFrame::ChangeUpperPanelImage(_notificationPanelBackground);
  for (engine::Canvas* panel :
       {_callScreenCanvas.Get(), _recieveCallScreenCanvas.Get(), _contactScreenCanvas.Get()})
    if (panel) {
      // The panels share the game canvas's camera so they sort above it on their layer.
      GameFrame::RenderThroughMainCamera(panel);
      panel->SetSortingLayerName("Foreground");
    }
}

void AnimalCalling_Manager::Update() {
  if (!_doRecieveCall) return;
  _currentRecieveCallTimer -= engine::Time().deltaTime();
  // Fires once per countdown: ReceiveCallMethod begins by clearing _doRecieveCall, so the next
  // frame returns early above.
  if (_currentRecieveCallTimer <= 0) ReceiveCallMethod();
}

// Starts the wait over from its full length. Dialling a digit and opening or closing the contact
// list come through here, so an incoming call is put off while the child is busy with them.
void AnimalCalling_Manager::RearmCountdown() {
  _doRecieveCall = true;
  _currentRecieveCallTimer = defaultRecieveCallTimer;
}

// Also refills the timer, so a spent value cannot trigger a call as soon as the flag is set again.
void AnimalCalling_Manager::StopCountdown() {
  _doRecieveCall = false;
  _currentRecieveCallTimer = defaultRecieveCallTimer;
}

// ---- keypad -----------------------------------------------------------------------------

void AnimalCalling_Manager::DialNumber(int numberChar) {
  if (const Clip* tone = Pick(dialTones)) PlayEffect(*tone);
  // Counts key presses, not digits shown: ConnectCall relies on this number even if the template
  // gave no object.
  ++_dialledNumberCounter;
  if (engine::GameObject* digit = numberDialledPrefab.Instantiate(numberDialledParent.Get()))
    if (auto* image = digit->GetComponentInChildren<engine::Image>(true))
      if (numberChar >= 0 && numberChar < static_cast<int>(contactListNumbers.size()))
        image->SetSprite(contactListNumbers[numberChar]);
  // The value is the inset of the scroll area's right edge, so lowering it widens the area. From
  // an inset of 100 with a widening of 20, the second digit sets offsetMax.x to -60. After
  // kWideningDigits presses the width stays put and further digits are reached by scrolling.
  _scrollViewChangingValue -= kDigitWidening;
  if (_dialledNumberCounter <= kWideningDigits && numberDailledScrollRect)
    numberDailledScrollRect->SetOffsetMax({-_scrollViewChangingValue, 0});
  RearmCountdown();
}

void AnimalCalling_Manager::ResetDialled() {
  Log::Info("Reset Dialled is getting called ");
  _dialledNumberCounter = 0;
  if (engine::Transform* parent = numberDialledParent.Get())
    for (engine::Transform* digit : parent->children()) engine::Destroy(&digit->gameObject());
  // Undoes the widening, including the steps counted but not applied beyond kWideningDigits.
  _scrollViewChangingValue = scrollviewValue;
  if (numberDailledScrollRect) numberDailledScrollRect->SetOffsetMax({-_scrollViewChangingValue, 0});
}

// ---- outgoing call ----------------------------------------------------------------------

void AnimalCalling_Manager::ConnectCall() {
  Log::Info("Connect call method is getting called ");
  if (_dialledNumberCounter <= 0) return;
  // The face is drawn at random; the digits dialled have no say in who answers.
  const SpritePtr* face = Pick(animalFaces);
  StartCall(face ? *face : nullptr);
}

// An index outside the list still places the call. StartCall then gets a null face and leaves the
// picture already on the panel.
void AnimalCalling_Manager::ConnectContactCall(int faceIndex) {
  bool known = faceIndex >= 0 && faceIndex < static_cast<int>(animalFaces_ContactList.size());
  StartCall(known ? animalFaces_ContactList[faceIndex] : nullptr);
}

void AnimalCalling_Manager::StartCall(const SpritePtr& face) {
  StopCountdown();
  if (SoundManager* sm = SoundManager::Instance()) sm->PauseBgMusic();
  GameFrame::HideBackButton();
  PlayEffect(callStartSound);
  if (animalFace && face) animalFace->SetSprite(face);
  Slide(_contentSlide, content.Get(), false, kShownY);
  // ProcessCall reads both times, so they are drawn before it starts. With 2 s to connect and 40 s
  // of talk, the call lasts at least 42.5 s, counting the half second before the ring; the ends of
  // the ring and the last voice come on top.
  _callConnectTime = Rng().Range(1.0f, 3.0f);
  _callActiveTime = Rng().Range(30.0f, 45.0f);
  // Has to be lowered before the voices start: left true from the previous call, it would end the
  // chain after a single voice.
  _endCall = false;
  StopRoutine(_callCoroutine);
  _callCoroutine = StartRoutine(ProcessCall());
}

// Carries an outgoing call from ring to hang-up. The ring loops for _callConnectTime, the voices
// then run in a routine of their own, and this one merely times them.
engine::Routine AnimalCalling_Manager::ProcessCall() {
  Log::Info("Method Start : ProcessCall");
  co_await engine::WaitForSeconds(0.5f);
  _audioSource = PlayVoice(callConnectingSound);
  if (_audioSource) _audioSource->SetLoop(true);
  co_await engine::WaitForSeconds(_callConnectTime);
  // Let the ring in progress finish rather than cutting it off mid-tone.
  if (_audioSource) _audioSource->SetLoop(false);
  co_await WaitForAudioSource(_audioSource.Get());
  StopRoutine(_animalSoundCoroutine);
  _animalSoundCoroutine = StartRoutine(PlayAnimalSound());
  co_await engine::WaitForSeconds(_callActiveTime);
  // Raised before the wait below, so the voice now playing is the last and the call does not cut
  // it off mid-sound.
  _endCall = true;
  if (_audioSource) co_await WaitForAudioSource(_audioSource.Get());
  EndCall();
  Log::Info("Method End : ProcessCall");
}

// Plays one voice, then starts itself again as a new routine until _endCall is raised. Each round
// renews _audioSource and _animalSoundCoroutine, so the timing routine waits on the current voice
// and StopCallSounds stops the current round.
engine::Routine AnimalCalling_Manager::PlayAnimalSound() {
  Log::Info("Method Start : PlayAnimalSound");
  const Clip* voice = Pick(animalSounds);
  _audioSource = voice ? PlayVoice(*voice) : nullptr;
  if (_audioSource && _audioSource->isPlaying())
    co_await WaitForAudioSource(_audioSource.Get());
  else
    co_await engine::NextFrame{};  // a voice that would not start must not chain in a tight loop
  if (!_endCall) _animalSoundCoroutine = StartRoutine(PlayAnimalSound());
  Log::Info("Method End : PlayAnimalSound");
}

// The routines go first, then the sound: a voice routine still waiting on the source could
// otherwise take the silence for a finished voice and start the next one.
void AnimalCalling_Manager::StopCallSounds() {
  StopRoutine(_animalSoundCoroutine);
  StopRoutine(_callCoroutine);
  if (_audioSource && _audioSource->isPlaying()) _audioSource->Stop();
}

// Reverses what StartCall set up: panel, music, back button and countdown. It also clears the
// dialled digits, so the next call starts from an empty number.
void AnimalCalling_Manager::EndCall() {
  Log::Info("End call is getting called ");
  StopCallSounds();
  PlayEffect(callEndSound);
  Slide(_contentSlide, content.Get(), false, kHiddenY);
  if (SoundManager* sm = SoundManager::Instance()) sm->ResumeBgMusic();
  // A call made from the contact list ends with the list still open, and the button stays hidden
  // until that list closes.
  if (!_isContactListOpen) GameFrame::ShowBackButton();
  ResetDialled();
  RearmCountdown();
  Log::Info("Method End : EndCall");
}

// ---- contact list -----------------------------------------------------------------------

void AnimalCalling_Manager::OnClick_OpenContactList() {
  PlayEffect(buttonSound);
  _isContactListOpen = true;
  GameFrame::HideBackButton();
  RearmCountdown();
  Slide(_contactsSlide, content_Holder_ContactList.Get(), false, kShownY);
  // The rows must exist before the two steps after it, which walk the parent's children to fill
  // them in.
  InstantiateContacts();
  AssignRandomImagesToContact();
  AssignRandomNumbersToContact();
}

void AnimalCalling_Manager::OnClick_CloseContactList() {
  PlayEffect(buttonSound);
  _isContactListOpen = false;
  GameFrame::ShowBackButton();
  RearmCountdown();
  Slide(_contactsSlide, content_Holder_ContactList.Get(), false, kHiddenY);
  // Frees the faces for the next opening; kept, they would shrink the choice each time until rows
  // began to repeat.
  excludedNumbers.clear();
  DestroyContacts();
}

void AnimalCalling_Manager::InstantiateContacts() {
  for (int i = 0; i < contactCount; ++i) contactListPrefab.Instantiate(contactListContentParent.Get());
}

// Draws again until it meets a face not yet taken, or gives -1 when there are no faces. With 10
// faces and 9 taken it needs about ten draws on average.
int AnimalCalling_Manager::GetRandomNumber() {
  const int faces = static_cast<int>(animalFaces_ContactList.size());
  if (faces <= 0) return -1;
  // With every face taken (a list too short for its rows) a repeat beats drawing for ever.
  if (static_cast<int>(excludedNumbers.size()) >= faces) return Rng().Range(0, faces);
  int n;
  do n = Rng().Range(0, faces);
  while (excludedNumbers.contains(n));
  return n;
}

void AnimalCalling_Manager::AssignRandomImagesToContact() {
  engine::Transform* parent = contactListContentParent.Get();
  if (!parent) return;
  for (engine::Transform* row : parent->children()) {
    auto* contact = row->gameObject().GetComponent<ContactListPrefabsScript>();
    if (!contact) continue;
    int index = GetRandomNumber();
    if (index < 0) continue;
    // Marking the face as taken before the next row draws is what keeps the rows different.
    excludedNumbers.insert(index);
    contact->Init_Image(animalFaces_ContactList[index]);
    contact->Init_FaceIndex(index);
    if (auto* button = row->gameObject().GetComponent<engine::Button>()) {
      // The handler holds a Ref and tests it at the click, as the button may outlast the manager.
      // The index is copied, so each row calls its own animal.
      engine::Ref<AnimalCalling_Manager> self = this;
      button->onClick.Add([self, index] {
        if (self) self->ConnectContactCall(index);
      });
    }
  }
}

void AnimalCalling_Manager::AssignRandomNumbersToContact() {
  engine::Transform* parent = contactListContentParent.Get();
  if (!parent) return;
  for (engine::Transform* row : parent->children())
    if (auto* contact = row->gameObject().GetComponent<ContactListPrefabsScript>())
      contact->Init_Animal_Number(GenerateNumberForAnimal(Rng().Range(10000, 99999)));
}

// Splits the number into digit pictures from left to right: 40712 gives the sprites at 4, 0, 7, 1
// and 2. A digit without a sprite becomes null and keeps its place, so the others do not shift.
std::vector<AnimalCalling_Manager::SpritePtr> AnimalCalling_Manager::GenerateNumberForAnimal(
    int randomNumber) const {
  std::vector<SpritePtr> digits;
  for (char c : std::to_string(randomNumber)) {
    int d = c - '0';
    digits.push_back(d >= 0 && d < static_cast<int>(contactListNumbers.size()) ? contactListNumbers[d]
                                                                               : nullptr);
  }
  return digits;
}

void AnimalCalling_Manager::DestroyContacts() {
  engine::Transform* parent = contactListContentParent.Get();
  if (!parent) return;
  // Counting down keeps the indexes still to come valid even if a destroyed child leaves its
  // parent at once.
  for (int i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(&parent->GetChild(i)->gameObject());
}

// ---- incoming call ----------------------------------------------------------------------

void AnimalCalling_Manager::ReceiveCallMethod() {
  Log::Info("Method Start : ReceiveCallMethod");
  Log::Info("Get Call from Princess");
  StopCountdown();
  if (SoundManager* sm = SoundManager::Instance()) sm->PauseBgMusic();
  GameFrame::HideBackButton();
  if (const SpritePtr* face = Pick(animalFaces); face && animalFace_receivedCall)
    animalFace_receivedCall->SetSprite(*face);
  Slide(_receivedSlide, content_receivedCall.Get(), false, kShownY);
  _endCall = false;
  // Here the field means how long the phone rings unanswered, and it borrows the length of the
  // countdown.
  _callConnectTime = defaultRecieveCallTimer;
  StopRoutine(getCallCoroutine);
  getCallCoroutine = StartRoutine(GetCallMethod());
  Log::Info("Method End : ReceiveCallMethod");
}

// Rings until the time is up and then hangs up by itself. Answering stops this routine, so
// reaching the end means nobody picked up.
engine::Routine AnimalCalling_Manager::GetCallMethod() {
  Log::Info("Method Start : GetCallMethod");
  _audioSource = PlayEffect(callReceivedSound);
  if (_audioSource) _audioSource->SetLoop(true);
  co_await engine::WaitForSeconds(_callConnectTime);
  if (_audioSource) _audioSource->SetLoop(false);
  _endCall = true;
  co_await WaitForAudioSource(_audioSource.Get());
  OnClick_End_ReceivedCall();
  Log::Info("Method End : GetCallMethod");
}

void AnimalCalling_Manager::OnClick_Recieve_ReceivedCall() {
  Log::Info("Method Start : OnClick_Recieve_ReceivedCall");
  // The ring loops, so it has to be stopped by hand before _audioSource is handed on to the
  // voices.
  if (_audioSource && _audioSource->isPlaying()) {
    _audioSource->SetLoop(false);
    _audioSource->Stop();
  }
  _callActiveTime = Rng().Range(30.0f, 45.0f);
  PlayEffect(callStartSound);
  StopRoutine(_callCoroutine);
  _callCoroutine = StartRoutine(ProcessReceivedCall());
  Slide(_handsetSlide, dynamic_cast<RectTransform*>(endCallRecieverTransform.Get()), true, 0);
  Show(receiveCallRecieverTransform.Get(), false);
  // Without this the unanswered-ring timeout would go on running and hang up in the middle of the
  // conversation.
  StopRoutine(getCallCoroutine);
  Log::Info("Method End : OnClick_Recieve_ReceivedCall");
}

// The talking half of an incoming call. It follows the same order as ProcessCall: start the
// voices, wait, raise _endCall, let the last voice finish, hang up.
engine::Routine AnimalCalling_Manager::ProcessReceivedCall() {
  Log::Info("Method Start : ProcessReceivedCall");
  // The pause lets the answer chime be heard first; with sounds off there is none to hear.
  if (SoundsOn()) co_await engine::WaitForSeconds(0.7f);
  StopRoutine(_animalSoundCoroutine);
  _animalSoundCoroutine = StartRoutine(PlayAnimalSound());
  co_await engine::WaitForSeconds(_callActiveTime);
  _endCall = true;
  co_await WaitForAudioSource(_audioSource.Get());
  OnClick_End_ReceivedCall();
  Log::Info("Method End : ProcessReceivedCall");
}

// Ends an incoming call both when it rang out and when the talk is over, so it resets everything
// either stage may have changed, including the handset's place and the answer handset hidden on
// pick-up.
void AnimalCalling_Manager::OnClick_End_ReceivedCall() {
  Log::Info("Method Start : OnClick_End_ReceivedCall");
  StopCallSounds();
  PlayEffect(callEndSound);
  Slide(_receivedSlide, content_receivedCall.Get(), false, kHiddenY);
  Slide(_handsetSlide, dynamic_cast<RectTransform*>(endCallRecieverTransform.Get()), true,
        _endCallRecieverOriginalXPos);
  Show(receiveCallRecieverTransform.Get(), true);
  // The delay leaves room for the hang-up sound before the music returns; with sounds off there is
  // nothing to wait for.
  if (SoundsOn())
    Library::Extensions::BehaviourExtensions::Invoke(
        this, [this] { LatePlayBGMusic(); }, 0.75f);
  else
    LatePlayBGMusic();
  if (!_isContactListOpen) GameFrame::ShowBackButton();
  RearmCountdown();
  // StopCallSounds does not cover the ringing routine, so a call turned down while it rings needs
  // this to keep the timeout from ending it a second time.
  StopRoutine(getCallCoroutine);
  Log::Info("Method End : OnClick_End_ReceivedCall");
}

void AnimalCalling_Manager::LatePlayBGMusic() {
  if (SoundManager* sm = SoundManager::Instance()) sm->ResumeBgMusic();
}
