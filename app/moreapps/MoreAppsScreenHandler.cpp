/*
 * Measures the canvas and panel once at start, then sizes and places the play button in the width
 * left over.
 */
#include "app/moreapps/MoreAppsScreenHandler.h"

#include "app/util/pure/InvariantNumber.h"
#include "engine/core/Log.h"

namespace VedeZerEdodoz {

using Scripts::InvariantNumber;

void MoreAppsScreenHandler::Start() {
  if (!canvas || !moreAppsPanel || !playButton) {
    engine::Log::Error("MoreAppsScreenHandler needs its canvas, panel and play button");
    return;
  }
  float canvasWidth = canvas->rect().width, canvasHeight = canvas->rect().height;
  float panelX = moreAppsPanel->anchoredPosition().x, panelWidth = moreAppsPanel->rect().width;
  engine::Log::Info("screen width: " + InvariantNumber(canvasWidth) +
                    ", position: " + InvariantNumber(panelX) + ", width: " + InvariantNumber(panelWidth));
  float free = canvasWidth - panelX - panelWidth;
  // On a 1000 x 600 canvas with the panel at 100 and 500 wide, free is 400 and side about 267;
  // with 700 free, the height is smaller and side is 300.
  float side = canvasHeight < free ? canvasHeight * 0.5f : free * 2.0f / 3.0f;
  playButton->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, side);
  playButton->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, side);
  playButton->SetAnchoredPosition({(canvasWidth - free) * 0.5f, 0});
}

}  // namespace VedeZerEdodoz
