#pragma once
// The salon's sound effects, synthesised at bake time.
#include "content/sound/Synth.h"

namespace content::sound::nails {

Samples OptionSelect();   // a quick two-bell "bling" when a colour or tool is chosen
Samples ChangeClick();    // a soft bubbly click for skin tone, nail shape and backdrop
Samples NailDoneChime();  // three rising bells when a nail is finished
Samples ToolTabClick();   // a light wooden tap on the tool tabs
Samples CameraClick();    // a camera shutter: a snap, a whirr and a second snap
Samples FinalVictory();   // a happy fanfare with a sparkle on top

}  // namespace content::sound::nails
