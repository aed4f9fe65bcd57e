#pragma once
// A game that a hub or a timer can start and stop without knowing what it is (the
// balloon spawner, the birds).
class IGameHandler {
 public:
  virtual ~IGameHandler() = default;
  virtual void StartGame() = 0;
  virtual void StopGame() = 0;
};
