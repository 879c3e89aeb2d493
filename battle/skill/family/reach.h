// Reaches: out of an upright circle at the caster, one animation points toward the opponent. As a rule it is
// long enough to get there, and impacts burst where it does.
#pragma once

#include "battle/skill/show.h"

namespace battle {

// Where the animation is held, always at mid height.
enum class reach_form {
  edge,    // at the edge on the caster's side
  centre,  // halfway along
};

// One hit_effect_pair for each moment.
struct reach_impacts {
  std::string_view halo{};
  std::string_view burst{};
  moments at{};
};

struct reach_skill {
  circle_preset circle{};
  std::string_view anim_name{};
  reach_form held_at = reach_form::edge;
  double shui_w = 0;      // "water width": the frame's width for the pivot, whatever the asset measures
  position at{-10, -20};  // of the pivot, from the release point; it does not turn with the caster
  std::optional<double> mirrored_x = at.x;  // in place of at.x for a caster who faces left
  double hit = 0;
  double end = 0;
  reach_impacts impacts{};
  moments shakes{};
};

// reach_out, then reach_strike.
void reach_launch(user_data ud, const reach_skill& show, point release_point, point hurt_point, double scale);

// Opens the show and the circle, and adds the reaching animation.
void reach_out(user_data ud, const reach_skill& show, point release_point, double scale);
// Posts the impacts and the shakes. A reach runs level: it strikes the opponent at the caster's height.
void reach_strike(user_data ud, const reach_skill& show, point release_point, point hurt_point);

}  // namespace battle
