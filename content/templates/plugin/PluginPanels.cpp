/*
 * Builds the adult panels that open over the game: settings, parental gate, pop-up dialog and
 * rate-us dialog, plus a debug console. The four dialogs start from PanelRoot, which makes an
 * inactive full-screen root with a card on it, and their builders then lay out labels and buttons
 * around the card's middle. Where a handler is passed in, its builder stores the widgets in that
 * handler's fields, and this is how later code reaches them. The gate takes no handler, so its
 * object names and child order are the contract.
 */
#include "content/templates/plugin/PluginPanels.h"

#include "app/plugin/console/ConsoleOverlay.h"
#include "app/plugin/panels/PopUpDialogHandler.h"
#include "app/ads/PrivacyOptionsButton.h"
#include "app/plugin/panels/RateUsDialogHandler.h"
#include "app/plugin/panels/SettingsHandler.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content::templates {

using namespace engine;
using namespace content::ui;

namespace {
// Every panel carries its own clear image (the common canvas fades it) and its close button.
GameObject* PanelRoot(Transform& canvas, const std::string& name, Vec2 size) {
  auto* root = Image(canvas, name, {0, -1500}, {1080, 1920});
  root->SetColor({0, 0, 0, 0});
  root->SetRaycastTarget(true);  // taps around the card land on the panel, not the game
  Panel(root->transform(), "Card", size);
  // The root is switched off before the callers add their parts, so a panel is filled while
  // inactive and nothing shows until it is activated. Callers need not hide it again.
  root->gameObject().SetActive(false);
  return &root->gameObject();
}

void CloseButton(GameObject& panel, Vec2 cardSize) {
  // The button's middle sits 40 units in from the card's corner on both axes. For the 900 x 1140
  // settings card that is (410, 530), so the 150-unit picture reaches x 485, 35 past the card's
  // edge at 450. It is only placed here; no click listener is attached.
  Button(panel.transform(), "CloseButton", {cardSize.x / 2 - 40, cardSize.y / 2 - 40}, {150, 150}, "CloseButton.png");
}
}  // namespace

GameObject* BuildSettingsPanel(Transform& canvas, VedeZerEdodoz::SettingsHandler& handler) {
  Vec2 card{900, 1140};
  GameObject* panel = PanelRoot(canvas, "SettingsPanel", card);
  Transform& t = panel->transform();
  Label(t, "Title", "Settings", 84, {0, 440}, {800, 120});
  Label(t, "MusicLabel", "Music", 64, {-170, 280}, {400, 120}, palette::Ink, TextAnchor::MiddleLeft);
  handler.musicToggleBtn = Switch(t, "MusicToggle", {230, 280});
  Label(t, "SoundsLabel", "Sounds", 64, {-170, 140}, {400, 120}, palette::Ink, TextAnchor::MiddleLeft);
  handler.soundsToggleBtn = Switch(t, "SoundsToggle", {230, 140});
  // Full screen, keys ignored, quitting only through the gate.
  Label(t, "LockLabel", "Toddler lock", 64, {-170, 0}, {400, 120}, palette::Ink, TextAnchor::MiddleLeft);
  handler.lockToggleBtn = Switch(t, "LockToggle", {230, 0});
  auto* rate = Button(t, "RateButton", {-200, -160}, {340, 140}, "Panel.png", "Rate us", palette::Accent, 54);
  auto* support = Button(t, "SupportButton", {200, -160}, {340, 140}, "Panel.png", "Support", palette::Calm, 54);
  // The clicks hold a Ref and test it when they run, so a tap after the handler has gone does
  // nothing. A captured raw pointer or reference could not be tested this way.
  Ref<VedeZerEdodoz::SettingsHandler> h = &handler;
  rate->onClick.Add([h] { if (h) h->OpenRateUs(); });
  support->onClick.Add([h] { if (h) h->OnClick_SupportMail(); });
  // The parent's way back to the advertising consent choice; it removes itself where the
  // consent service has nothing to offer.
  auto* privacy = Button(t, "PrivacyButton", {0, -320}, {560, 110}, "Panel.png", "Privacy choices", palette::Calm, 46);
  privacy->gameObject().AddComponent<VedeZerEdodoz::Scripts::PrivacyOptionsButton>();
  handler.versionText = Label(t, "Version", "", 40, {0, -450}, {800, 70}, {0.45f, 0.4f, 0.6f, 1}, TextAnchor::MiddleCenter, false);
  CloseButton(*panel, card);
  handler.settings = panel;
  return panel;
}

// Lookups by name or position depend on this hierarchy: Content must stay the first child, with
// the bracketed digit and key panels directly inside it. Renaming or reordering these objects
// changes what such lookups find.
GameObject* BuildParentalGate(Transform& canvas) {
  Vec2 card{900, 1360};
  GameObject* panel = PanelRoot(canvas, "ParentalGate", card);
  // The gate looks for its parts under its first child.
  auto* content = Rect(panel->transform(), "Content", {}, card);
  content->SetSiblingIndex(0);
  // The card goes inside the content, behind the digits and keys.
  if (Transform* cardTf = panel->transform().Find("Card")) {
    // Passing false keeps the card's local placement instead of its world placement. Content is as
    // large as the card, so the card fills it exactly.
    cardTf->SetParent(content, false);
    cardTf->SetAsFirstSibling();
  }
  Label(*content, "Prompt", "For grown-ups", 80, {0, 560}, {820, 110});
  Label(*content, "Hint", "Please type your year of birth", 50, {0, 460}, {820, 90}, palette::Ink,
        TextAnchor::MiddleCenter, false);
  auto* slots = Rect(*content, "[InputTextsPanel]", {0, 320}, {720, 150});
  for (int i = 0; i < 4; ++i) {
    // Four boxes 180 apart, centred on the row: x is -270, -90, 90 and 270. At 150 wide they leave
    // gaps of 30.
    auto* box = Image(*slots, "Slot" + std::to_string(i), {-270.0f + 180.0f * i, 0}, {150, 150}, "Panel.png", palette::Slot);
    Label(box->transform(), "Digit", "-", 90, {}, {150, 150});
  }
  auto* pad = Rect(*content, "[InputNumbersPanel]", {0, -190}, {720, 760});
  for (int i = 0; i < 10; ++i) {
    int row = i / 3, col = i % 3;
    // Keys 0 to 8 fill a three-column grid from the top left, and key 9 stands alone in the middle
    // of a fourth row. Key 4, for example, has row 1 and column 1, which gives (0, 95); key 9
    // lands at (0, -285).
    Vec2 at = i < 9 ? Vec2{-240.0f + 240.0f * col, 285.0f - 190.0f * row} : Vec2{0, 285.0f - 190.0f * 3};
    auto* key = Button(*pad, "Key" + std::to_string(i), at, {200, 160}, "Panel.png", "", palette::Calm);
    // The caption stays empty here. Only the index in the key's name tells the keys apart, and it
    // counts positions in the grid.
    Label(key->transform(), "Label", "", 80, {}, {200, 160}, Color::White());
  }
  // Added to the panel and not to Content, and after it, so Content remains the first child and
  // the button draws over the card.
  CloseButton(*panel, card);
  return panel;
}

GameObject* BuildPopUpDialog(Transform& canvas, VedeZerEdodoz::PopUpDialogHandler& handler) {
  Vec2 card{900, 760};
  GameObject* panel = PanelRoot(canvas, "PopUpDialog", card);
  Transform& t = panel->transform();
  // Title, message and both buttons are handed over unwired and without real text, so one dialog
  // can serve many questions.
  handler.titleField = Label(t, "Title", "", 72, {0, 250}, {820, 110});
  handler.messageField = Label(t, "Message", "", 52, {0, 50}, {800, 260}, palette::Ink, TextAnchor::MiddleCenter, false);
  handler.positiveBtn = Button(t, "PositiveButton", {-200, -240}, {340, 140}, "Panel.png", " ", palette::Accent, 54);
  handler.negativeBtn = Button(t, "NegativeButton", {200, -240}, {340, 140}, "Panel.png", " ", palette::Calm, 54);
  handler.popUpDailog = panel;
  return panel;
}

GameObject* BuildRateUsDialog(Transform& canvas, VedeZerEdodoz::RateUsDialogHandler& handler) {
  Vec2 card{900, 820};
  GameObject* panel = PanelRoot(canvas, "RateUsDialog", card);
  Transform& t = panel->transform();
  Image(t, "Stars", {0, 250}, {200, 200}, "Star.png");
  // One line of title (as large as fits), then the message on up to two lines of its own.
  engine::Text* title = Label(t, "Title", "Enjoying Bramlet Wendrix?", 62, {0, 95}, {820, 100});
  title->SetResizeTextForBestFit(true);
  title->SetResizeTextMinSize(34);
  title->SetResizeTextMaxSize(62);
  Label(t, "Message", "A kind rating helps a small studio a lot.", 46, {0, -40}, {780, 130}, palette::Ink,
        TextAnchor::MiddleCenter, false);
  auto* rate = Button(t, "RateButton", {-200, -230}, {340, 140}, "Panel.png", "Rate", palette::Accent, 54);
  auto* feedback = Button(t, "FeedbackButton", {200, -230}, {340, 140}, "Panel.png", "Feedback", palette::Calm, 54);
  Ref<VedeZerEdodoz::RateUsDialogHandler> h = &handler;
  rate->onClick.Add([h] { if (h) h->OnClick_RateUs(); });
  feedback->onClick.Add([h] { if (h) h->OnClick_GiveFeedback(); });
  // Placed by the same formula as CloseButton, here (410, 370), but built directly because the
  // listener needs the button and that helper returns nothing.
  auto* close = Button(t, "CloseButton", {card.x / 2 - 40, card.y / 2 - 40}, {150, 150}, "CloseButton.png");
  close->onClick.Add([h] { if (h) h->CloseRateUsDialog(); });
  handler.rateUsDialog = panel;
  handler.giveFeedbackBtn = feedback;
  return panel;
}

GameObject* BuildDebugConsole(Transform& canvas) {
  // Along the bottom edge, 600 high; it starts pushed down out of sight.
  auto* root = Rect(canvas, "DebugConsole", {0, 0}, {1080, 600});
  root->SetAnchors({0.5f, 0}, {0.5f, 0});
  root->SetPivot({0.5f, 0});
  auto* console = root->gameObject().AddComponent<::ConsoleOverlay::ConsoleOverlay>();
  // At y 640 the button lies above the 600-high log area. As a child of the root it moves together
  // with the console.
  auto* toggle = Button(*root, "ToggleButton", {440, 640}, {180, 80}, "Panel.png", "HIDE", {0.2f, 0.2f, 0.25f, 0.8f}, 36);
  Ref<::ConsoleOverlay::ConsoleOverlay> c = console;
  toggle->onClick.Add([c] { if (c) c->ToggleLogWindow(); });
  auto* back = Image(*root, "Lines", {}, {1080, 600});
  back->SetColor({0.05f, 0.05f, 0.1f, 0.85f});
  auto* lines = back->gameObject().AddComponent<::ConsoleOverlay::AddNewLog>();
  auto* layout = back->gameObject().AddComponent<VerticalLayoutGroup>();
  layout->SetChildAlignment(TextAnchor::LowerLeft);
  lines->contentTf = &back->transform();
  // This is a builder, not a finished object: each call makes a fresh line under the parent it is
  // given. The layout group on that parent then stacks the lines from the lower left.
  lines->logTmpPrefab = [](Transform* parent) {
    return &Label(*parent, "Line", "", 24, {}, {1060, 28}, Color::White(), TextAnchor::MiddleLeft, false)->gameObject();
  };
  console->mainPanelRt = root;
  return &root->gameObject();
}

}  // namespace content::templates
