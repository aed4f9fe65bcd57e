#pragma once
// Where content sits in a rectangle (text in its box, children in a layout group): the
// same nine positions the text module aligns by.
#include "engine/text/TextSettings.h"

namespace engine {

using TextAnchor = text::TextAnchor;

}  // namespace engine
