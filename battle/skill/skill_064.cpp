// A storm strikes the opponent three times, while a second one whirls on the caster.
#include "battle/skill/family/dual_site.h"

namespace battle::skill_064 {

// Adds a storm on the caster between the two shared steps, the opening storm and the strikes. The
// circle settings go only to the first step.
constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 5,
    .glow = red_glow,
    .stay_time = 3000,
    .still_ring = true,
    .launch_flash_scale = {2, 2},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  dual_site_storm(ud, circle, {src_x, src_y}, {dst_x, dst_y}, scale);
  const double side = api_scene_hero_launch_get_side(ud);
  // Placed at the release point, not the opponent. It has its own size of 4 * scale, and is
  // mirrored only when side is -1.
  add_animation(ud, {.anim_name = "skill_30_4",
                     .play_count = 5,
                     .draw_layer = 0,
                     .attach_delay = 600,
                     .at = in_scene(src_x, src_y),
                     .anchor = standing,
                     .scale = 4 * scale,
                     .mirror = only_if(side == -1, 1)});
  dual_site_strikes(ud, {src_x, src_y}, {dst_x, dst_y});
}

}  // namespace battle::skill_064
