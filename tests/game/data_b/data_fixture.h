#pragma once
// The data tests' fixture: a running engine with a save folder of its own, and what was logged meanwhile.
#include "game/data/data_fixture.h"

namespace tollmere {

using DataTest = DataFixture;

}  // namespace tollmere
