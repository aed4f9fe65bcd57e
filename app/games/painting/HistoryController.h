#pragma once
// Undo and redo of strokes. A press on a paintable keeps a copy of its layer first, so
// every stroke can be taken back; a new stroke after an undo forgets what could have
// been redone. Each snapshot is a whole paint layer on the GPU, so only the most recent
// kMaxSnapshots strokes are kept: endless scribbling must not run out of memory.
#include <vector>

#include "app/games/painting/HistoryData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace PaintingGame {

class InputController;

class HistoryController : public engine::Component {
 public:
  static constexpr int kMaxSnapshots = 30;

  // --- set on the template
  engine::Ref<InputController> inputController;

  void Undo();
  void Redo();
  void ResetHistory();
  void ClearUndoStack();
  void ClearRedoStack();
  // What a press on a paintable does before its first stamp.
  void OnFoundPaintable(Paintable* paintable);

  const std::vector<HistoryData>& undoStack() const { return _undo; }
  const std::vector<HistoryData>& redoStack() const { return _redo; }
  int t() const { return _t; }

  std::string TypeName() const override { return "HistoryController"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { ResetHistory(); }
  bool WantsUpdates() const override { return false; }

 private:
  static HistoryData Snapshot(Paintable& paintable);
  static void Restore(const HistoryData& data);
  static void Release(HistoryData& data);

  std::vector<HistoryData> _undo, _redo;
  int _t = 0;
  engine::Event<Paintable*>::Id _listener = 0;
  bool _listening = false;
};

}  // namespace PaintingGame
