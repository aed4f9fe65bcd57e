#pragma once
// Runs interface layout over a tree: every element's sizes bottom-up (children before
// parents), then every controller's rectangles top-down (parents before children, size
// fitters before groups on the same object); horizontally first, then vertically.
namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  // Lays out everything under `root` now.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Lays out the canvas `rect` is in during the next interface pass (or before drawing).
  static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace engine
