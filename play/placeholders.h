// Stand-ins for the game's art: a few simple shapes, chosen by an asset's kind and name.
#pragma once

#include <cairo.h>

#include "stage/scene.h"

namespace play {

// Paints the item's shape, tinted, into the square from (0, 0) to (1, 1).
void paint_placeholder(cairo_t* cr, const stage::drawn& item);

}  // namespace play
