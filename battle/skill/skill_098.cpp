// A crimson jet from a pink circle strikes the opponent, without a flash or a shake.
#include "battle/skill/family/cast_strike.h"

namespace battle::skill_098 {

constexpr cast_strike_skill show{
    .circle = {.circle_form = form::upright, .circle_set = 13, .glow = pink_glow, .stay_time = 2200},
    .hit = 600,  // as early as the cast starts
    .end = 2800,
    .anim_name = "skill_test",
    .shui_w = 220,
    .tint = color{0.8, 0.2, 0.4},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  const double cast_end = cast_strike_launch(ud, show, {src_x, src_y}, scale);
  add_target_anim(
      ud, "skill_test2",
      {.attach_delay = cast_end, .at = {dst_x, dst_y + 30}, .scale = 2.5 * scale, .tint = show.tint});
}

}  // namespace battle::skill_098
