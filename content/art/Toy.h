#pragma once
// The glossy plastic "toy" look every button and tile shares: a soft shadow, a darker
// rim, a body lit from above, a shine across the top and a little bounce light below.
#include <cairo.h>

#include <functional>

#include "content/art/Palette.h"
#include "content/art/Shapes.h"

namespace content::art {

// A shape drawn shrunk by `inset` pixels on every side.
using InsetPathFn = std::function<void(cairo_t* cr, double inset)>;

void ToyShape(cairo_t* cr, const InsetPathFn& shape, const Box& bounds, engine::Color base);
void ToyCircle(cairo_t* cr, double cx, double cy, double radius, engine::Color base);
void ToyRoundedRect(cairo_t* cr, const Box& box, double radius, engine::Color base);

}  // namespace content::art
