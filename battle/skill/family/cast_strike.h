// Cast-strikes: an animation plays at the caster, and when it has run, a second one strikes the opponent.
// What is chained to the cast (`anim_chain`) waits until one play of it has run, and so moves with its run
// time; "hit", "end" and the shakes keep their moments.
#pragma once

#include "battle/skill/show.h"

namespace battle {

// The cast: an upright circle, and an animation that reaches from it toward the opponent.
struct cast_strike_skill {
  circle_preset circle{};
  double hit = 0;
  double end = 0;
  std::string_view anim_name{};
  double size = 2.5;  // times the launch's scale
  double shui_w = 0;  // the pivot's width ("shui" is water): "gravityx" where it is mirrored
  std::optional<anchor_offset> gravityy = share(0.5);
  std::optional<double> setback{};  // how far behind the release point it starts
  std::optional<color> tint{};
};

// Opens the show and plays the cast. Returns the moment at which the cast has run, for the strike to follow.
[[nodiscard]] double cast_strike_launch(user_data ud, const cast_strike_skill& show, point release_point,
                                        double scale);

// The strike: an animation that plays once at a scene point.
struct cast_strike_target {
  double attach_delay = 0;
  point at{};
  // Where it stands, mirrored, when the caster faces left. Without this it is the same for both facings.
  std::optional<point> mirrored_at{};
  double scale = 1;
  std::optional<color> tint{};
};
void add_target_anim(user_data ud, std::string_view anim_name, const cast_strike_target& target);
// The same for an animation that is created already, because its place depends on its size.
void attach_target_anim(user_data ud, scene_obj target_anim, const cast_strike_target& target);

// A whole cast-strike over a flat circle: a gust leaves the caster and a storm breaks over the opponent.
struct gust_strike_skill {
  circle_preset circle{};
  std::optional<color> tint{};  // of both animations
};
void gust_strike_launch(user_data ud, const gust_strike_skill& show, point release_point, point hurt_point,
                        double scale);

}  // namespace battle
