#pragma once
// Blurred copies of a shape: drop shadows under buttons and the glowing rim of the phone.
// cairo has no blur, so the shape is drawn into an alpha mask, box-blurred three times
// (close to a gaussian) and painted through in one colour.
#include <cairo.h>

#include "content/art/Palette.h"
#include "content/art/Shapes.h"

namespace content::art {

// Blurs the alpha of an A8 image surface in place; radius in pixels.
void BlurAlpha(cairo_surface_t* a8, double radius);

// `shape` draws into a mask whose source is opaque black: it may paint itself (a fat
// stroke), and whatever path it leaves behind is filled.
//
// A soft shadow of `shape`, moved by (dx, dy) and blurred by `blur` pixels.
void DropShadow(cairo_t* cr, const PathFn& shape, double dx, double dy, double blur, engine::Color color);
// A halo around `shape`: the shape grown by `spread` pixels, then blurred by `blur`.
void OuterGlow(cairo_t* cr, const PathFn& shape, double spread, double blur, engine::Color color);

}  // namespace content::art
