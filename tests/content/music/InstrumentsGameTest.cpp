// The instruments game as the templates build it: switching instruments with the circle,
// the toggle already on show, an instrument that fails to load, and the notes' tuning.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/games/music/MusicalInstrumentsSelectionHandler.h"
#include "app/plugin/PluginManager.h"
#include "content/games/music/MusicGames.h"
#include "content/games/music/MusicLooks.h"
#include "content/games/music/sound/InstrumentNotes.h"
#include "content/games/music/templates/InstrumentsTemplate.h"
#include "content/templates/plugin/PluginObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/AppFolders.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/kit/PluginGameTest.h"

namespace {

using VedeZerEdodoz::PluginManager;

// Builds the game during set-up but runs no frame afterwards, so a test can still alter the
// toggles before the game's first frame.
class InstrumentsGame : public gametest::PluginGameTest {
 protected:
  MusicalInstrumentsSelectionHandler* hub = nullptr;
  engine::GameObject* root = nullptr;

  void BeforePlugin(engine::AssetCatalog& catalog) override { content::games::music::RegisterTemplates(catalog); }
  void SetUp() override {
    PluginGameTest::SetUp();
    root = Build(content::templates::music::BuildInstruments);
    hub = root->GetComponent<MusicalInstrumentsSelectionHandler>();
  }
  // Finds an instrument's toggle by object name, which is also the name the game loads it by.
  // Gives null when there is none.
  engine::Toggle* ToggleNamed(const std::string& name) {
    for (engine::Transform* child : hub->_contentRect->children())
      if (child->gameObject().name() == name) return child->gameObject().GetComponent<engine::Toggle>();
    return nullptr;
  }
  std::string OnShow() const { return hub->CurrentContent() ? hub->CurrentContent()->name() : ""; }
  bool Blocked() const { return PluginManager::Instance()->IsTouchBlockEnabled(); }
  engine::Image* Circle() const { return hub->_transitionPanel->gameObject().GetComponent<engine::Image>(); }
};

TEST_F(InstrumentsGame, SwitchingCoversTheScreenLoadsTheInstrumentAndLeavesASmallDiscAtTheToggle) {
  tw.Step();
  EXPECT_EQ(OnShow(), "Instrument_Piano");
  EXPECT_EQ(hub->_transitionPanel->localScale().x, 0);
  engine::Toggle* drums = ToggleNamed("Instrument_Drums");
  drums->SetIsOn(true);
  // No frame has run since the toggle was turned on, so touches must be blocked within the
  // toggle's own event.
  EXPECT_TRUE(Blocked());
  // By now the circle has all but finished growing to 30; the wide tolerance allows for its last
  // bit of movement.
  tw.StepSeconds(0.55f);
  EXPECT_NEAR(hub->_transitionPanel->localScale().x, 30, 0.5f);
  EXPECT_TRUE(Blocked());
  tw.StepSeconds(0.6f);
  EXPECT_EQ(OnShow(), "Instrument_Drums");
  EXPECT_FALSE(Blocked());
  EXPECT_NEAR(hub->_transitionPanel->localScale().x, 0.4f, 1e-3);
  const engine::Vec3 at = hub->_transitionPanel->position(), tab = drums->transform().position();
  EXPECT_NEAR(at.x, tab.x, 1e-3);
  EXPECT_NEAR(at.y, tab.y, 1e-3);
  // The drums are entry 2, and the colour, the upper panel and the selection strip must all come
  // from that same index.
  const engine::Color drumsColour = hub->_panelColors[2];
  EXPECT_EQ(Circle()->color(), drumsColour);
  EXPECT_EQ(frame.upperPanel, hub->_gameData[2]._notificationPanelBack);
  EXPECT_EQ(hub->_selectionPanelImg->sprite(), hub->_gameData[2]._bottomSelectionScreenBack);
  EXPECT_EQ(hub->currentSelectedToggle(), &drums->transform());
}

TEST_F(InstrumentsGame, TurningOnTheToggleAlreadyOnShowDoesNothing) {
  tw.Step();
  engine::GameObject* piano = hub->CurrentContent();
  // Raises the event directly, so the game hears it even though the toggle's state does not
  // change.
  ToggleNamed("Instrument_Piano")->onValueChanged.Invoke(true);
  EXPECT_FALSE(hub->IsSwitching());
  EXPECT_FALSE(Blocked());
  // Longer than a whole switch takes in the test above, so a switch started by mistake would have
  // shown itself.
  tw.StepSeconds(1.2f);
  EXPECT_EQ(hub->CurrentContent(), piano);
  EXPECT_EQ(hub->_transitionPanel->localScale().x, 0);
}

TEST_F(InstrumentsGame, AnInstrumentThatFailsToLoadKeepsTheOneOnShowAndGivesTouchesBack) {
  // A toggle whose instrument is not in the catalogue.
  engine::Toggle* broken = ToggleNamed("Instrument_Trumpet");
  // Renamed before the first frame, so the game never runs with a loadable name on this toggle.
  broken->gameObject().SetName("Instrument_Tuba");
  tw.Step();
  broken->SetIsOn(true);
  tw.StepSeconds(1.3f);
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(hub->IsSwitching());
  EXPECT_EQ(OnShow(), "Instrument_Piano");
  EXPECT_EQ(hub->CurrentTab(), 0);
  // The failed choice must also hand the selection back to the piano's toggle, not just keep its
  // content.
  EXPECT_TRUE(ToggleNamed("Instrument_Piano")->isOn());
  EXPECT_TRUE(tw.log().Contains("could not load Instrument_Tuba"));
  // And the next choice works.
  ToggleNamed("Instrument_Xylophone")->SetIsOn(true);
  tw.StepSeconds(1.3f);
  EXPECT_EQ(OnShow(), "Instrument_Xylophone");
}

// The pitch of a note, from where its waveform best repeats (autocorrelation over a
// stretch after the attack), refined between samples.
double PitchOf(const content::sound::Samples& s) {
  // Starts 50 ms in and compares 100 ms of sound. With the longest lag of 5 ms added, a note must
  // last at least 155 ms, because the samples are read without a bounds check.
  const int rate = content::sound::kSampleRate, start = rate / 20, length = rate / 10;
  auto correlation = [&](int lag) {
    double sum = 0;
    for (int i = start; i < start + length; ++i) sum += s[i] * s[i + lag];
    return sum;
  };
  int best = 0;
  double bestValue = -1;
  // These lags cover pitches from 200 to 1200 Hz, which takes in the tested notes, from about 262
  // Hz (60) to 784 Hz (79).
  for (int lag = rate / 1200; lag < rate / 200; ++lag) {
    double c = correlation(lag);
    // Two periods match nearly as well as one, so a later lag must win by more than 0.1 percent;
    // without that margin a high note could be read an octave too low.
    if (c > bestValue * 1.001) best = lag, bestValue = c;  // the first of equal peaks is the period
  }
  const double l = correlation(best - 1), m = bestValue, r = correlation(best + 1);
  // Places the peak of a parabola through the three points: 0.8, 1 and 0.9 give 0.5 * -0.1 / -0.3,
  // about 0.17 of a sample to the right. At 44100 samples a second a 784 Hz period is about 56
  // samples, so half a sample of rounding alone would cost about 15 cents, the whole tolerance.
  const double shift = 0.5 * (l - r) / (l - 2 * m + r);
  return rate / (best + shift);
}

TEST(InstrumentNotes, EveryNoteIsInTuneWithA440) {
  struct Case {
    const char* instrument;
    int midi;
    content::sound::Samples (*note)(int);
  };
  const Case cases[] = {{"piano", 60, content::sound::PianoNote},     {"piano", 64, content::sound::PianoNote},
                        {"piano", 69, content::sound::PianoNote},     {"piano", 72, content::sound::PianoNote},
                        {"xylophone", 72, content::sound::XylophoneNote}, {"xylophone", 79, content::sound::XylophoneNote},
                        {"trumpet", 62, content::sound::TrumpetNote}, {"trumpet", 69, content::sound::TrumpetNote}};
  for (const Case& c : cases) {
    // Each semitone multiplies the pitch by the twelfth root of 2: note 60 is 9 below A, so 440 *
    // 2^(-9/12) is about 261.6 Hz.
    const double expected = 440.0 * std::pow(2.0, (c.midi - 69) / 12.0);
    // A semitone is 100 cents, so the limit of 15 is less than a sixth of one, sharp or flat.
    const double cents = 1200 * std::log2(PitchOf(c.note(c.midi)) / expected);
    EXPECT_LT(std::fabs(cents), 15) << c.instrument << " " << c.midi;
  }
}

TEST(InstrumentNotes, ANoteSoundsFromItsFirstMillisecond) {
  for (auto* note : {content::sound::PianoNote, content::sound::XylophoneNote, content::sound::TrumpetNote}) {
    const content::sound::Samples s = note(67);
    float loudest = 0;
    // Takes the peak of the first millisecond regardless of sign, so a silent lead-in, which would
    // make a key feel late, fails the test.
    for (int i = 0; i < content::sound::kSampleRate / 1000; ++i) loudest = std::max(loudest, std::fabs(s[i]));
    EXPECT_GT(loudest, 0.01f);
  }
}

}  // namespace
