#pragma once
// An axis-aligned box in world space: what a collider's `bounds()` reports
// (engine/math/geometry.h, shared with rendering and cameras).

#include "engine/math/geometry.h"
