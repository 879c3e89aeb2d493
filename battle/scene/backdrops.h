// The backdrops: one picture fitted to the screen, or one layer of particles ("lizi") that never stops.
// They post "begin" and no "end", and read none of their arguments.
#pragma once

#include "battle/host/types.h"

namespace battle::backdrops {

// Stretched to the height of a tall screen; on any other it stands unscaled on the bottom edge.
void background(user_data ud);

// Stretched over the whole screen.
void background1(user_data ud);
void background2(user_data ud);
void background3(user_data ud);

// Stars behind the battle, and motes in front of it. The host's planes put them there: see docs/host.md.
void bg_lizi(user_data ud);
void front_lizi(user_data ud);

template <void (*Build)(user_data)>
void obj_creat(user_data ud, double /*posx*/, double /*posy*/, double /*scale*/, double /*time*/,
               double /*ismirror*/, double /*color_r*/, double /*color_g*/, double /*color_b*/) {
  Build(ud);
}

}  // namespace battle::backdrops
