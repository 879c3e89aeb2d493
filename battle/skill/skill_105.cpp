// A band crosses the screen from a wide red circle, with a large blast where it passes the opponent.
#include "battle/skill/family/screen_band.h"

namespace battle::skill_105 {

constexpr screen_band_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 5,
               .glow = red_glow,
               .background_ring = unset,
               .still_ring = true,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .spread_at = {skill_root, 0, {0, 0}}},
    .anim_name = "skill_66",
    .burst = "effect/eff_bo_yellow",
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  open_band(ud, show, {src_x, src_y}, scale);
  band_target_anim(ud, "skill_105", {dst_x, src_y}, scale);
  band_impact(ud, show, {src_x, src_y}, {dst_x, dst_y});
}

}  // namespace battle::skill_105
