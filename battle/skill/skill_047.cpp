// A jet from a red circle strikes the opponent, just after a great red flash has begun to rise there.
#include "battle/skill/family/cast_strike.h"

namespace battle::skill_047 {

// Hangs both the strike and the flash on the end time that the cast returns, so they move together
// when the cast changes. The hit and the shakes are fixed times and do not follow.
constexpr cast_strike_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 5,
               .glow = red_glow,
               .stay_time = 2000,
               .background_ring = unset,
               .still_ring = true,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .spread_at = {skill_root, 0, root_origin}},
    .hit = 1300,
    .end = 2800,
    .anim_name = "skill_47_1",
    .size = 2,
    .shui_w = 150,
    .setback = 40,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  const double cast_end = cast_strike_launch(ud, show, {src_x, src_y}, scale);
  // A mirrored strike is placed 200 px further left, at the same height.
  add_target_anim(ud, "skill_47_2",
                  {.attach_delay = cast_end,
                   .at = {dst_x, dst_y - 60},
                   .mirrored_at = point{dst_x - 200, dst_y - 60},
                   .scale = 2 * scale});
  // Leads the strike by 300 ms, so cast_end has to be at least 300 for the delay not to go
  // negative.
  flash_image(ud, {.image_name = "halo_r",
                   .attach_delay = cast_end - 300,
                   .at = in_scene(dst_x, dst_y - 150),
                   .scale = 8,
                   .keys = held_flash});
  // The first shake falls on the hit time, 1300.
  shake_pairs(ud, {1300, 1700});
}

}  // namespace battle::skill_047
