/*
 * Start prepares a parent for the birds, one hidden hit effect and a spawning point per data
 * entry, and only then runs GenerateBirds. That routine has MakeBird create the birds two at a
 * time and wire their OnHit and OnTap events back to PlayHitEffect and OnBirdTapped. One entry
 * number picks the point, the sprite and the trail colour, so the points and the data list must
 * stay in step.
 */
#include "app/games/physics/BirdsGenerator.h"

#include <algorithm>

#include "app/games/common/GameFrame.h"
#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/physics/BirdHandler.h"
#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/particles/ParticleSystem.h"

void BirdsGenerator::Start() {
  GameFrame::ChangeUpperPanelImage(_notificationPanelBackground);
  GameFrame::EnableMultiTouch();
  _birdsParentTransform = &engine::GameObject::Create("Birds", &transform())->transform();
  if (_hitEffectPrefab.build) {
    _hitParticleEffect = _hitEffectPrefab.Instantiate(nullptr);
    if (_hitParticleEffect) {
      _hitParticleEffect->transform().SetPosition({0, 0, 0});
      _hitParticleEffect->SetActive(false);
    }
  }
  const int n = static_cast<int>(_birdDataList.size());
  const float w = (ScreenBoundsManager::GetScreenHalfWidth() - 1) * 2;
  _spawningPoints.clear();
  // Each point is the middle of an equal slot: with w = 8 and four birds the slots are 2 wide and
  // x comes out as -3, -1, 1 and 3.
  for (int i = 0; i < n; ++i)
    _spawningPoints.push_back({w / static_cast<float>(n) * (static_cast<float>(i) + 0.5f) - w / 2, 0, 0});
  StartRoutine(GenerateBirds());
}

void BirdsGenerator::StartGame() { StartRoutine(GenerateBirds()); }

engine::Routine BirdsGenerator::GenerateBirds() {
  const int n = static_cast<int>(_birdDataList.size());
  if (n % 2 != 0) {
    engine::Log::Error("Bird count should be in even numbers.");
    co_await engine::NextFrame{};
  }
  // Six entries give left 2 and right 3, so the pairs are 2 and 3, then 1 and 4, then 0 and 5.
  int left = n / 2 - 1, right = n / 2;
  for (int pair = 0; pair < n / 2; ++pair) {
    MakeBird(left--);
    MakeBird(right++);
    co_await engine::WaitForSeconds(_spawnInterval);
  }
}

void BirdsGenerator::MakeBird(int entry) {
  // The range is tested against the data list, but the entry also indexes _spawningPoints; that
  // holds because Start adds one point per entry, so Start must have run and the list must not
  // grow afterwards.
  if (!_birdPrefab.build || entry < 0 || entry >= static_cast<int>(_birdDataList.size())) return;
  engine::Log::Info("Generate Bird");
  engine::GameObject* bird = _birdPrefab.Instantiate(_birdsParentTransform.Get());
  if (!bird) return;
  bird->transform().SetPosition(_spawningPoints[static_cast<size_t>(entry)]);
  auto* handler = bird->GetComponent<BirdHandler>();
  if (!handler) return;
  const BirdData& data = _birdDataList[static_cast<size_t>(entry)];
  handler->Init(data.sprite, data.trailColor);
  engine::Ref<BirdsGenerator> self(this);
  handler->OnHit.Add([self](engine::Vec2 at) {
    if (self) self->PlayHitEffect(at);
  });
  handler->OnTap.Add([self] {
    if (self) self->OnBirdTapped();
  });
}

void BirdsGenerator::PlayHitEffect(engine::Vec2 position) {
  if (_hitParticleEffect) {
    _hitParticleEffect->transform().SetPosition({position.x, position.y + 0.5f, 0});
    _hitParticleEffect->SetActive(true);
    // Activating changes nothing while the effect is still active from an earlier hit, so each
    // particle system is also told to play.
    for (auto* system : _hitParticleEffect->GetComponentsInChildren<engine::ParticleSystem>()) system->Play();
  }
  if (!_hitSound.empty())
    PlayThroughFacade(_hitSound[static_cast<size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(_hitSound.size())))]);
}

void BirdsGenerator::OnBirdTapped() {
  if (_flyingSound.empty()) return;
  PlayThroughFacade(_flyingSound[static_cast<size_t>(RandomValue())]);
}

int BirdsGenerator::RandomValue() {
  const int clips = static_cast<int>(_flyingSound.size());
  // A group ends after three picks, or sooner when the clips run out, since the loop below could
  // then find no free index. With two clips it ends after two. The first pick of a new group may
  // repeat the last of the old one.
  if (noOfHits.size() >= 3 || static_cast<int>(noOfHits.size()) >= clips) noOfHits.clear();
  int index = 0;
  do {
    index = engine::Random::Shared().Range(0, clips);
  } while (std::find(noOfHits.begin(), noOfHits.end(), index) != noOfHits.end());
  noOfHits.push_back(index);
  return index;
}

void BirdsGenerator::PlayThroughFacade(const Clip& clip) {
  if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->PlaySound(clip);
}
