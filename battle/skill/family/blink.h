// Blinks (`blink_skill`): the caster vanishes behind a puff and comes back on the same spot behind another.
#pragma once

#include "battle/skill/show.h"

namespace battle {

// The puff has one size near and far, is never mirrored, and is held by its top left corner.
struct vanish_puff_args {
  parent_ref parent = skill_root;
  int draw_layer = 0;
  double attach_delay = 0;
  point at{};
};
void vanish_puff(user_data ud, const vanish_puff_args& puff);

// These switch the caster's whole hero root. A script that hides the caster must show it again itself.
void hide_caster(user_data ud, double bind_delay);
void show_caster(user_data ud, double bind_delay);

// The first half of a blink: a puff `drop` below the skill's root, and 50 ms later the caster is gone.
struct blink_out_args {
  double drop = 0;
  int draw_layer = 0;
};
void blink_out(user_data ud, const blink_out_args& puff);

// The second half: a puff at a scene point, and 50 ms later, at `return_time`, the caster lands.
void blink_back(user_data ud, double return_time, point puff_at);

}  // namespace battle
