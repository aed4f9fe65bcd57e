// The privacy-options button: removed where it can do nothing, tappable only while the
// consent service requires privacy options, and refreshed by the coordinator.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "app/ads/PrivacyOptionsButton.h"
#include "engine/platform/ads/ConsentInformation.h"
#include "engine/ui/Button.h"

using namespace ads_test;
using VedeZerEdodoz::Scripts::PrivacyOptionsButton;

namespace {

// Builds privacy-options buttons under chosen consent answers and network states, then checks
// whether they survive, can be tapped and open the form. The consent answer is global to the
// simulation: setting the requirement switch alone changes nothing for a button until a consent
// update has run. A helper does both and then steps a quarter second, and the coordinator's
// start-up does the same in the last test. Buttons are held through a Ref, which turns false once
// the object is destroyed, so removal can be tested without touching a dead object.
struct PrivacyButtonTest : AdsFixture {
  // The consent service's answer for this user, as an update at start-up leaves it.
  void ConsentAnswered(ads::PrivacyOptionsRequirementStatus status) {
    sim.switches().privacyOptionsRequirement = status;
    ads::ConsentInformation::Update({}, nullptr);
    Seconds(0.25f);
  }
  engine::Ref<PrivacyOptionsButton> MakeButton() {
    auto* go = engine::GameObject::Create("PrivacyButton", nullptr, true);
    // The plain Button is added first, so it is already on the object when PrivacyOptionsButton
    // arrives.
    go->AddComponent<engine::Button>();
    return go->AddComponent<PrivacyOptionsButton>();
  }
};

}  // namespace

TEST_F(PrivacyButtonTest, StaysOnlyWhereItCanWorkAndIsTappableOnlyWhenRequired) {
  using Status = ads::PrivacyOptionsRequirementStatus;
  struct Case {
    const char* name;
    bool online;
    std::optional<Status> answered;  // none: the service has not answered yet
    bool stays;
    bool tappable;
  };
  const Case cases[] = {
      {"required", true, Status::Required, true, true},
      {"undetermined", true, std::nullopt, true, false},
      {"not required", true, Status::NotRequired, false, false},
      {"no network", false, Status::Required, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh world, so its log and consent state start empty and a "Destroyed"
    // line from an earlier case cannot satisfy this one. The simulation is fetched after the world
    // is made, to get the one belonging to it.
    engine::testing::TestWorld run;
    auto& runSim = ads::AdsSimulation::Current();
    // The consent update runs online in every case, and the case's own network state is applied
    // only afterwards. That is how "no network" can have the answer Required and still lose its
    // button.
    network.SetReachable(true);
    if (c.answered) {
      runSim.switches().privacyOptionsRequirement = *c.answered;
      ads::ConsentInformation::Update({}, nullptr);
      run.Step(1);
    }
    network.SetReachable(c.online);
    auto button = MakeButton();
    run.Step(2);
    EXPECT_EQ(static_cast<bool>(button), c.stays);
    EXPECT_EQ(run.log().Contains("privacyButton Destroyed!!"), !c.stays);
    if (button) {
      EXPECT_EQ(button->privacyButton->interactable(), c.tappable);
    }
  }
}

TEST_F(PrivacyButtonTest, TapShowsTheFormAndAFormErrorIsLogged) {
  ConsentAnswered(ads::PrivacyOptionsRequirementStatus::Required);
  // The form stays open until DismissForm, so openForm can be read in between.
  sim.switches().formAutoDismissSeconds = -1;
  auto button = MakeButton();
  Seconds(0.5f);
  button->privacyButton->Press();
  EXPECT_TRUE(tw.log().Contains("Showing privacy options form using button."));
  EXPECT_EQ(sim.openForm(), ads::ConsentFormKind::PrivacyOptions);
  sim.DismissForm();
  Seconds(0.25f);
  EXPECT_TRUE(button->privacyButton->interactable());

  sim.switches().privacyFormError = ads::errors::Internal("form server down");
  button->privacyButton->Press();
  Seconds(0.25f);
  EXPECT_TRUE(tw.log().Contains("Error showing privacy options form with error: form server down"));
  EXPECT_TRUE(button->privacyButton->interactable());  // left as it was
}

TEST_F(PrivacyButtonTest, TheCoordinatorEnablesItOnceConsentSaysRequired) {
  sim.switches().privacyOptionsRequirement = ads::PrivacyOptionsRequirementStatus::Required;
  auto button = MakeButton();  // opened before the consent answer: undetermined
  Seconds(0.25f);
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->privacyButton->interactable());
  // Nobody touches the button from here on: the coordinator's own consent update has to reach one
  // that already exists.
  MakeCoordinator(false, false);
  Seconds(2);
  EXPECT_TRUE(button->privacyButton->interactable());
}
