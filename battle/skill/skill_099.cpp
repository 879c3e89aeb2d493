// Blades ("jian") rain across the screen, and three blasts go off above the target.
#include "battle/skill/family/edge_storm.h"

namespace battle::skill_099 {

constexpr edge_storm_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 12,
               .glow = red_glow,
               .stay_time = 2200,
               .launch_flash_at = {skill_root, 2, circle_centre},
               .launch_flash_scale = {1.8, 3}},
    .emitters = edge_emitter{"partical/jian.xml", "partical/jian_r.xml", 0},
};

// Here scale affects just the blasts, lifting them 150 above the target at 1 and 300 at 2; the
// storm calls do not take it.
void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  announce_storm(ud, show, {src_x, src_y});
  // Three blasts 1000 apart, queued up front by their delays between the storm's announcement and
  // its circle.
  for (const double msg_delay : {600, 1600, 2600}) {
    hit_effect_pair(ud, msg_delay, {dst_x, dst_y - 150 * scale}, "halo2hit", "effect/eff_bo_yellow");
  }
  open_storm_circle(ud, show);
  blow_storm(ud, show);
}

}  // namespace battle::skill_099
