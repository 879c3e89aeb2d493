// The caster vanishes in a puff while its cast crosses to the opponent, and comes back in another.
#include "battle/skill/family/blink.h"
#include "battle/skill/family/cast_strike.h"

namespace battle::skill_023 {

// Starts the strike at the opponent from the time the cast returns, so the two stay joined if the
// cast changes. The vanishing, shakes and speed lines run on fixed delays and have to be retimed
// by hand.
constexpr cast_strike_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 1,
               .glow = blue_glow,
               .stay_time = 4000,
               .base_scale = 1.5,
               .base_glow_scale = 1.3},
    .hit = 1300,
    .end = 4500,
    .anim_name = "skill_23_1",
    .shui_w = 250,
    .setback = 80,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  const double cast_end = cast_strike_launch(ud, show, {src_x, src_y}, scale);
  add_target_anim(ud, "skill_23_2",
                  {.attach_delay = cast_end,
                   .at = {dst_x, dst_y + 90},
                   .mirrored_at = point{dst_x - 350, dst_y + 90},
                   .scale = 2.5 * scale});
  shake_pairs(ud, {1300, 1700});

  const double bool_side = api_scene_hero_launch_get_bool_side(ud);
  // x is -50 when bool_side is 0 and 50 when it is 1.
  const point puff{-50 + 100 * bool_side, 130};  // from the release point
  hide_caster(ud, 600);
  vanish_puff(ud, {.attach_delay = 600, .at = puff});
  show_caster(ud, 3200);
  // Begins 50 ms before the caster reappears at 3200. Under mgr_root the release point has to be
  // added to the offset.
  vanish_puff(ud, {.parent = mgr_root, .attach_delay = 3150, .at = {src_x + puff.x, src_y + puff.y}});
  speed_lines(
      ud,
      {.parent = mgr_root, .draw_layer = 4, .attach_delay = 1500, .at = {dst_x, src_y}, .scale = 3 * scale});
}

}  // namespace battle::skill_023
