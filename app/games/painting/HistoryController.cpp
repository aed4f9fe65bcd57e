/*
 * Keeps two stacks of layer copies, one for undo and one for redo. While enabled it listens for
 * presses that hit a paintable and stores the layer as it was before the stroke. Undo and Redo
 * mirror each other: each copies the present layer to the opposite stack, then draws the popped
 * copy back.
 */
#include "app/games/painting/HistoryController.h"

#include "app/games/painting/InputController.h"
#include "app/games/painting/Paintable.h"
#include "engine/render/Graphics.h"

namespace PaintingGame {

void HistoryController::OnEnable() {
  engine::Ref<HistoryController> self = this;
  _listener = InputController::OnFoundPaintable.Add([self](Paintable* p) {
    if (self) self->OnFoundPaintable(p);
  });
  _listening = true;
}

void HistoryController::OnDisable() {
  if (_listening) InputController::OnFoundPaintable.Remove(_listener);
  _listening = false;
}

HistoryData HistoryController::Snapshot(Paintable& paintable) {
  HistoryData data{&paintable, nullptr};
  const auto& layer = paintable.Buffer();
  // A paintable without a layer still gets an entry, with a null buffer that Restore and Release
  // skip.
  if (!layer) return data;
  data.buffer = std::make_shared<engine::RenderTexture>(layer->width(), layer->height(), layer->depth());
  data.buffer->SetFilterMode(layer->filterMode());
  engine::Graphics::Blit(layer.get(), data.buffer.get());
  return data;
}

void HistoryController::Restore(const HistoryData& data) {
  if (data.paintable && data.paintable->Buffer() && data.buffer)
    engine::Graphics::Blit(data.buffer.get(), data.paintable->Buffer().get());
}

void HistoryController::Release(HistoryData& data) {
  // Releases the texture explicitly instead of leaving it to the last shared pointer; a second
  // call finds null and does nothing.
  if (data.buffer) data.buffer->Release();
  data.buffer.reset();
}

void HistoryController::OnFoundPaintable(Paintable* paintable) {
  if (!paintable) return;
  _undo.push_back(Snapshot(*paintable));
  // The oldest stroke can no longer be taken back once the bound is reached.
  if (static_cast<int>(_undo.size()) > kMaxSnapshots) {
    Release(_undo.front());
    _undo.erase(_undo.begin());
  }
  // Each undo lowers _t and each redo raises it, so two undos and one redo leave -1. Zero means
  // nothing is waiting to be redone.
  if (_t != 0) {
    ClearRedoStack();
    _t = 0;
  }
}

void HistoryController::Undo() {
  // A paintable destroyed since its stroke has nothing to go back to.
  while (!_undo.empty() && !_undo.back().paintable) {
    Release(_undo.back());
    _undo.pop_back();
  }
  if (_undo.empty()) return;
  HistoryData top = std::move(_undo.back());
  _undo.pop_back();
  // The present layer must be copied before Restore overwrites it, or Redo would have nothing
  // newer to return to.
  _redo.push_back(Snapshot(*top.paintable));
  Restore(top);
  Release(top);
  _t -= 1;
}

void HistoryController::Redo() {
  while (!_redo.empty() && !_redo.back().paintable) {
    Release(_redo.back());
    _redo.pop_back();
  }
  if (_redo.empty()) return;
  HistoryData top = std::move(_redo.back());
  _redo.pop_back();
  // No bound check is needed: an entry on the redo stack came from an undo that freed a place
  // here.
  _undo.push_back(Snapshot(*top.paintable));
  Restore(top);
  Release(top);
  _t += 1;
}

void HistoryController::ResetHistory() {
  ClearUndoStack();
  ClearRedoStack();
  _t = 0;
}

void HistoryController::ClearUndoStack() {
  for (HistoryData& d : _undo) Release(d);
  _undo.clear();
}

void HistoryController::ClearRedoStack() {
  for (HistoryData& d : _redo) Release(d);
  _redo.clear();
}

}  // namespace PaintingGame
