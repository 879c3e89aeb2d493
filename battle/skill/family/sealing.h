// Sealing: an upright circle opens at the caster and a jar plays at the centre of the screen, where the blow
// lands. A skill opens the jar, adds what is its own, and closes the show.
#pragma once

#include "battle/skill/show.h"

namespace battle {

struct sealing_skill {
  circle_preset circle{};
  int jar_layer = 0;
  double end = 4200;
};

// "begin", the circle, the impact's effects and the jar.
void open_sealing(user_data ud, const sealing_skill& show, point release_point);

// A large animation that appears with the jar, at draw layer 0.
void sealing_centre_anim(user_data ud, std::string_view anim_name, int play_count, double scale);

// The target's own body whirls into the jar, and is back at rest 3500 ms after the launch. Its path is given
// in scene pixels but keyed in the frame of the target's root, so a scaled root shortens it by that scale.
void seal_target(user_data ud, point hurt_point, double scale);

// "hit", the shake and "end".
void close_sealing(user_data ud, const sealing_skill& show);

}  // namespace battle
