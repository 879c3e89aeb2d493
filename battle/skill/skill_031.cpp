// Blows burst one after another at random points around the opponent.
#include "battle/skill/show.h"

namespace battle::skill_031 {

constexpr circle_preset circle{
    .circle_form = form::upright,
    .circle_set = 2,
    .glow = pink_glow,
    .stay_time = 2000,
    .launch_flash_scale = {1.8, 3},
    .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {1500, 0.8}, {1700, 0}},
};

constexpr int hits = 21;

namespace {

// One blow, at an offset from the release point.
void hurt(user_data ud, double pos_x, double pos_y, double scale, double start_time) {
  const double side = api_scene_hero_launch_get_side(ud);
  add_animation(ud, {.anim_name = "skill_31",
                     .attach_delay = start_time,
                     .at = {pos_x, pos_y},
                     .scale = 2 * scale,
                     .mirror = only_if(side == -1, 1)});
}

}  // namespace

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  open_show(ud, {src_x, src_y}, {.hit = 800, .end = 2800});
  const double bool_side = api_scene_hero_launch_get_bool_side(ud);
  mofazhen(ud, circle, 0, 0, 1.2, 0);
  for (int i = 0; i < hits; ++i) {
    const double random_x = script_random(ud, -50, 130);
    const double random_y = script_random(ud, -150, 260);
    const double random_time = script_random(ud, 0, 1300);
    // The band does not turn with the caster: mirrored blows are shifted 300 px to the right instead.
    hurt(ud, dst_x - src_x + 300 * bool_side + random_x, dst_y - src_y + random_y, scale, 500 + random_time);
  }
  shake_pairs(ud, {400, 600, 1000});
}

}  // namespace battle::skill_031
