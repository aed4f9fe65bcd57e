#pragma once
// The phone games' tests stand on the game test kit.
#include "tests/kit/GameTest.h"

namespace phonetest {

using gametest::Clip;
using gametest::Picture;
using gametest::RectUnder;
using gametest::Tone;
using PhoneGameTest = gametest::GameTest;

}  // namespace phonetest
