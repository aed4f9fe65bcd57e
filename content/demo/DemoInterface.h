#pragma once
// The demo's interface layer: a button with a counter, a row of colour toggles, a
// scrolling animal list, a slider and text, over the demo's sprites.
namespace content::demo {

void BuildDemoInterface();

}  // namespace content::demo
