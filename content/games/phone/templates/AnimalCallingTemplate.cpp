/*
 * Builds the animal-calling game as a tree of UI objects and hands the manager on its root the
 * pieces it works with. Sounds and pictures are loaded into the manager first, then the game
 * canvas gets its faces, digit display and keypad, and three further canvases at sorting orders
 * 10, 20 and 30 hold contacts, call and incoming call. Control runs back the other way: taps on
 * the keys and panel buttons call the manager's operations through a checked reference. The digit
 * and the contact card are stored as build functions, so none is made here.
 */
#include "content/games/phone/templates/AnimalCallingTemplate.h"

#include <string>

#include "app/games/phone/AnimalCalling_Manager.h"
#include "app/games/phone/ContactListPrefabsScript.h"
#include "app/games/phone/PulseEffect.h"
#include "content/data/AnimalList.h"
#include "content/games/phone/PhoneArtList.h"
#include "content/games/phone/templates/PhoneTemplateKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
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

using Manager = AnimalCalling_Manager;

constexpr Vec2 kKeySize{270, 270};
constexpr float kKeyPitch = 300;  // centre to centre, so a toddler's finger lands on one key
constexpr Vec2 kDigitSize{100, 143};
constexpr Color kShadowInk{0.12f, 0.2f, 0.45f, 0.55f};

// The cast is unchecked, so pass only components on UI objects, whose transform really is a
// RectTransform.
RectTransform& RectOf(Component& c) { return static_cast<RectTransform&>(c.transform()); }

// Wires a button to one of the manager's operations; the manager may be gone by the tap.
template <typename F>
void OnClick(Button& button, Manager& manager, F action) {
  // The callback keeps its own copies of this reference and of the action, because it outlives
  // this call by as long as the button exists.
  Ref<Manager> target = &manager;
  button.onClick.Add([target, action] {
    if (target) action(*target);
  });
}

Button* Key(Transform& keypad, const std::string& name, Vec2 position, const std::string& picture) {
  Button* key = kit::Button(keypad, name, position, kKeySize, picture);
  Bouncy(*key);
  return key;
}

// Digits 1-9 in three rows, then contacts, 0 and the green call key along the bottom.
void BuildKeypad(Transform& canvas, Manager& manager) {
  RectTransform* keypad = kit::Rect(canvas, "Keypad", {0, -300}, {3 * kKeyPitch, 4 * kKeyPitch});
  for (int digit = 1; digit <= 9; ++digit) {
    // Digit 6, for example, gives column 5 % 3 = 2 and row 5 / 3 = 1, hence x = (2 - 1) * 300 =
    // 300 and y = (1.5 - 1) * 300 = 150: right column, second row from the top.
    int column = (digit - 1) % 3, row = (digit - 1) / 3;
    Vec2 at{(column - 1) * kKeyPitch, (1.5f - row) * kKeyPitch};
    Button* key = Key(*keypad, std::to_string(digit), at, games::phone::PhoneKeyAddress(digit));
    // The digit is captured by value because the loop variable changes and is gone long before the
    // first tap.
    OnClick(*key, manager, [digit](Manager& m) { m.DialNumber(digit); });
  }
  const float bottom = -1.5f * kKeyPitch;
  Button* contacts = Key(*keypad, "ContactsButton", {-kKeyPitch, bottom}, "PhoneContactsKey.png");
  OnClick(*contacts, manager, [](Manager& m) { m.OnClick_OpenContactList(); });
  Button* zero = Key(*keypad, "0", {0, bottom}, games::phone::PhoneKeyAddress(0));
  OnClick(*zero, manager, [](Manager& m) { m.DialNumber(0); });
  Button* call = Key(*keypad, "CallButton", {kKeyPitch, bottom}, "PhoneCallKey.png");
  OnClick(*call, manager, [](Manager& m) { m.ConnectCall(); });
}

// The display above the keypad: a white card whose strip shows the dialled digits,
// newest at the right, widening from the left edge as digits come in.
void BuildDisplay(Transform& canvas, Manager& manager) {
  Image* display = kit::Panel(canvas, "Display", {1000, 200}, {0, 470});
  display->SetRaycastTarget(false);
  RectTransform* strip = kit::Rect(display->transform(), "NumberStrip", {}, {});
  // The strip starts 40 in from the left; its right inset is the manager's own scrollviewValue, so
  // changing that constant also moves this edge.
  strip->Stretch({40, 0}, {-Manager::scrollviewValue, 0});
  strip->gameObject().AddComponent<RectMask2D>();
  RectTransform* digits = kit::Rect(*strip, "Digits", {0, 0}, {0, kDigitSize.y});
  // Anchor and pivot both sit at the middle of the right edge, so when the fitter widens the row
  // it grows to the left and the newest digit stays put at the right.
  digits->SetAnchors({1, 0.5f}, {1, 0.5f});
  digits->SetPivot({1, 0.5f});
  auto* row = digits->gameObject().AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(6);
  row->SetChildAlignment(TextAnchor::MiddleRight);
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  // The fitter takes the row's width from its digits: three need 3 * 100 + 2 * 6 = 312. Without it
  // the row would stay at the zero width it was created with.
  digits->gameObject().AddComponent<ContentSizeFitter>()->SetHorizontalFit(
      ContentSizeFitter::FitMode::PreferredSize);

  manager.numberDialledParent = digits;
  manager.numberDailledScrollRect = strip;
  manager.numberDialledPrefab.address = "DialledDigit";
  manager.numberDialledPrefab.build = [](Transform* parent) -> GameObject* {
    Image* digit = kit::Image(*parent, "DialledDigit", {}, kDigitSize);
    digit->SetRaycastTarget(false);
    digit->SetPreserveAspect(true);
    return &digit->gameObject();
  };
}

// A parade of animal faces under the frame's panel: who might answer today.
void BuildFriendsParade(Transform& canvas) {
  RectTransform* parade = kit::Rect(canvas, "Friends", {0, 690}, {1000, 190});
  const auto& animals = data::Animals();
  const int shown = 5;
  // The list's size is checked too, so fewer than five animals simply give a shorter parade.
  // Positions assume five: i - 2 runs from -2 to 2, placing the faces from -400 to 400.
  for (int i = 0; i < shown && i < static_cast<int>(animals.size()); ++i) {
    Image* face = kit::Image(*parade, animals[i].name, {(i - 2) * 200.0f, 0}, {180, 180},
                             data::AnimalFaceAddress(animals[i]));
    face->SetRaycastTarget(false);
    auto* pulse = face->gameObject().AddComponent<PulseEffect>();
    pulse->scaleTo = 1.08f;
    pulse->seconds = 0.7f;
    // Each face starts 0.18 s after its neighbour, the fifth at 0.72 s, which turns equal pulses
    // into a wave running left to right.
    pulse->delay = 0.18f * i;
  }
}

// A caller's face on its glowing ring, in panel units.
Image* CallerFace(Transform& panel, Vec2 designPosition) {
  Image* ring =
      kit::Image(panel, "FaceRing", P(designPosition.x, designPosition.y), P(620, 620), "PhoneFaceRing.png");
  ring->SetRaycastTarget(false);
  ring->gameObject().AddComponent<PulseEffect>()->scaleTo = 1.06f;
  // The first animal is a starting picture, which means the animal list must hold at least one
  // entry; the callers pass the returned image to the manager.
  Image* face = kit::Image(panel, "AnimalFace", P(designPosition.x, designPosition.y), P(440, 440),
                           data::AnimalFaceAddress(data::Animals().front()));
  face->SetRaycastTarget(false);
  face->SetPreserveAspect(true);
  return face;
}

// White words over a soft ink copy of themselves, so they read on any backdrop.
Text* PanelTitle(Transform& panel, const std::string& name, const std::string& words, float designY) {
  // The shadow comes first so the white words are drawn on top. Both need the same words and font
  // size, or the copy shows as a second text.
  kit::Label(panel, name + "Shadow", words, PanelFont(92), P(4, designY - 6), P(1000, 160), kShadowInk);
  return kit::Label(panel, name, words, PanelFont(92), P(0, designY), P(1000, 160), Color::White());
}

Button* PanelKey(Transform& panel, const std::string& name, Vec2 designPosition, const std::string& picture) {
  Button* key = kit::Button(panel, name, P(designPosition.x, designPosition.y), P(270, 270), picture);
  Bouncy(*key);
  return key;
}

// Order 20 puts this panel above the contact list at 10 and the game at 0, while an incoming call
// at 30 still covers it.
void BuildCallScreen(Transform& root, Manager& manager) {
  Canvas* canvas = PanelCanvas(root, "CallScreenCanvas", 20);
  manager._callScreenCanvas = canvas;
  Image* panel = PanelBackdrop(canvas->transform(), "CallScreen", "PhoneCallBackground.png");
  // The manager gets the panel's rectangle rather than the canvas, since it is the panel that
  // slides.
  manager.content = &RectOf(*panel);
  PanelTitle(panel->transform(), "Hello", "Hello!", 560);
  manager.animalFace = CallerFace(panel->transform(), {0, 80});
  Button* hangUp = PanelKey(panel->transform(), "HangUpButton", {0, -560}, "PhoneHangUpKey.png");
  OnClick(*hangUp, manager, [](Manager& m) { m.EndCall(); });
}

void BuildIncomingCall(Transform& root, Manager& manager) {
  Canvas* canvas = PanelCanvas(root, "ReceivedCallCanvas", 30);
  manager._recieveCallScreenCanvas = canvas;
  Image* panel = PanelBackdrop(canvas->transform(), "ReceivedCall", "PhoneIncomingBackground.png");
  manager.content_receivedCall = &RectOf(*panel);
  PanelTitle(panel->transform(), "Ringing", "Someone is calling!", 560);
  manager.animalFace_receivedCall = CallerFace(panel->transform(), {0, 80});

  Button* answer =
      kit::Button(panel->transform(), "AnswerButton", P(-260, -560), P(270, 270), "PhoneCallKey.png");
  auto* wiggle = answer->gameObject().AddComponent<PulseEffect>();
  wiggle->scaleTo = 1.15f;
  wiggle->seconds = 0.35f;
  OnClick(*answer, manager, [](Manager& m) { m.OnClick_Recieve_ReceivedCall(); });
  manager.receiveCallRecieverTransform = &answer->transform();

  Button* decline = PanelKey(panel->transform(), "DeclineButton", {260, -560}, "PhoneHangUpKey.png");
  OnClick(*decline, manager, [](Manager& m) { m.OnClick_End_ReceivedCall(); });
  manager.endCallRecieverTransform = &decline->transform();
}

// One contact card: the face, its five-digit number and a call handset, all one button.
GameObject* BuildContactRow(Transform* parent) {
  Image* card = kit::Panel(*parent, "Contact", P(960, 230));
  // The card is laid out in panel units, so its borders need the same 650 / 1920 scale; unscaled
  // they would look about three times too thick.
  KeepBorders(*card, kPanelUnit);
  auto* button = card->gameObject().AddComponent<Button>();
  button->SetTargetGraphic(card);
  Bouncy(*button);
  auto* row = card->gameObject().AddComponent<ContactListPrefabsScript>();

  Image* face = kit::Image(card->transform(), "Face", P(-360, 0), P(190, 190));
  face->SetRaycastTarget(false);
  face->SetPreserveAspect(true);
  row->princessImage = face;

  RectTransform* number = kit::Rect(card->transform(), "Number", P(-20, 0), P(420, 110));
  // Digit centres run from -168 to 168 in steps of 84, symmetric about the middle; at 77 wide they
  // leave a gap of 7.
  for (int i = 0; i < 5; ++i) {
    Image* digit = kit::Image(*number, "Digit", P(-168 + i * 84.0f, 0), P(77, 110));
    digit->SetRaycastTarget(false);
    digit->SetPreserveAspect(true);
  }
  row->_animalNumber = number;

  Image* handset = kit::Image(card->transform(), "CallIcon", P(370, 0), P(160, 160), "PhoneCallKey.png");
  handset->SetRaycastTarget(false);
  return &card->gameObject();
}

void BuildContactList(Transform& root, Manager& manager) {
  Canvas* canvas = PanelCanvas(root, "ContactsCanvas", 10);
  manager._contactScreenCanvas = canvas;
  Image* panel = PanelBackdrop(canvas->transform(), "ContactList", "PhoneContactsBackground.png");
  manager.content_Holder_ContactList = &RectOf(*panel);
  PanelTitle(panel->transform(), "Title", "My friends", 600);
  Button* close =
      kit::Button(panel->transform(), "CloseContactsButton", P(400, 600), P(170, 170), "CloseButton.png");
  Bouncy(*close);
  OnClick(*close, manager, [](Manager& m) { m.OnClick_CloseContactList(); });

  // A scrolling list, though five cards fit: bigger text settings or a short screen may not.
  Image* view = kit::Image(panel->transform(), "List", P(0, -110), P(1000, 1300), "", {1, 1, 1, 0});
  view->gameObject().AddComponent<RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->horizontal = false;
  RectTransform* rows = kit::Rect(view->transform(), "Rows", {}, P(1000, 0));
  rows->SetAnchors({0, 1}, {1, 1});
  rows->SetPivot({0.5f, 1});
  // With anchors at both sides the size is an amount added to the view's width, so the width given
  // at creation has to be cleared; the fitter below sets the height.
  rows->SetSizeDelta({0, 0});
  auto* column = rows->gameObject().AddComponent<VerticalLayoutGroup>();
  // Five cards need 5 * 230 + 4 * 24 + 2 * 12 = 1270 design units of the view's 1300, so a sixth
  // would make the list scroll.
  column->SetSpacing(24 * kPanelUnit);
  column->SetPadding({0, 0, 12 * kPanelUnit, 12 * kPanelUnit});
  column->SetChildAlignment(TextAnchor::UpperCenter);
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  rows->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(rows);
  scroll->SetViewport(&RectOf(*view));

  manager.contactListContentParent = rows;
  manager.contactListPrefab.address = "ContactRow";
  manager.contactListPrefab.build = BuildContactRow;
}

void SetSoundsAndPictures(Manager& manager) {
  manager.bgMusic = Sound("AnimalCalling Music.wav");
  manager.callStartSound = Sound("CallStart.wav");
  manager.callConnectingSound = Sound("Ringback.wav");
  manager.callReceivedSound = Sound("Ringtone.wav");
  manager.callEndSound = Sound("CallEnd.wav");
  manager.buttonSound = Sound("ButtonClick.wav");
  // Voices and faces are appended together in the animal list's order, so one index fits both. A
  // missing sound is still appended as null, which keeps the later entries in place.
  for (const auto& animal : data::Animals()) {
    manager.animalSounds.push_back(Sound(data::AnimalVoiceAddress(animal)));
    manager.animalFaces.push_back(Picture(data::AnimalFaceAddress(animal)));
  }
  manager.animalFaces_ContactList = manager.animalFaces;
  // Index equals digit in both lists: entry 0 belongs to 0 and entry 9 to 9, so the loop has to
  // start at zero and run upwards.
  for (int d = 0; d <= 9; ++d) {
    manager.dialTones.push_back(Sound("DTMF_" + std::to_string(d) + ".wav"));
    manager.contactListNumbers.push_back(Picture(games::phone::PhoneDigitAddress(d)));
  }
  manager._notificationPanelBackground = Picture("UpperPanel_AnimalCalling.png");
}

}  // namespace

GameObject* BuildAnimalCalling(Transform* parent) {
  GameObject* root = GameObject::Create("AnimalCalling", parent);
  // The manager is added before any part is built because the display, keypad and panels store
  // their objects in it or bind their taps to it.
  auto* manager = root->AddComponent<Manager>();
  SetSoundsAndPictures(*manager);

  Canvas* canvas = kit::CanvasRoot(&root->transform(), "GameCanvas", 0);
  manager->_gameCanvas = canvas;
  Image* background = kit::Image(canvas->transform(), "Background", {}, {}, "PhoneKeypadBackground.png");
  RectOf(*background).Stretch();
  background->SetRaycastTarget(false);
  BuildFriendsParade(canvas->transform());
  BuildDisplay(canvas->transform(), *manager);
  BuildKeypad(canvas->transform(), *manager);

  BuildContactList(root->transform(), *manager);
  BuildCallScreen(root->transform(), *manager);
  BuildIncomingCall(root->transform(), *manager);
  return root;
}

// Everything but the timer comes from BuildAnimalCalling, so a change there reaches both games.
GameObject* BuildIncomingCallGame(Transform* parent) {
  GameObject* root = BuildAnimalCalling(parent);
  // Rings once the curtain has opened (0.65 s) and the keypad has been seen a moment.
  if (auto* manager = root->GetComponent<Manager>()) manager->firstRecieveCallTimer = 1.5f;
  return root;
}

}  // namespace content::templates::phone
