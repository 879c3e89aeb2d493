/*
 * Fires a volley in which each pass of the loop draws one set of random values and uses it for
 * both a streak and its impact circle, so the two agree in place, size and wave.
 */
#include "battle/skill/family/streak_volley.h"

namespace battle {
namespace {

// One level shot, in scene coordinates.
void streak_shot(user_data ud, double start_x, double end_x, double y, double scale, double start_time) {
  constexpr double par_move_time = 500;

  const scene_obj shot = create_image(ud, "green");
  set_pose(ud, shot, off_centre, scale, in_scene(start_x, y));
  api_scene_obj_set_param(ud, shot, param::roll, 90);
  play_keys(ud, shot, start_time, {param::posx, param::posy},
            {{0, {start_x, y}}, {par_move_time, {end_x, y}}});
  // The streak fades in size and light together: it swells in 100 ms, brightens until it lands,
  // then shrinks away.
  play_keys(ud, shot, start_time, {param::alpha, param::scalex, param::scaley},
            {
                {0, {1, 0, 0}},
                {100, {0.3, scale, scale}},
                {par_move_time, {1, scale, scale}},
                {par_move_time + 100, {0, 0, 0}},
            });
  attach(ud, start_time, shot, skill_root, 3);
}

}  // namespace

void streak_volley_launch(user_data ud, const streak_volley_skill& show, point release_point,
                          point hurt_point) {
  open_show(ud, release_point, {.hit = 1500, .end = 4200});
  mofazhen(ud, show.circle, 0, show.circle_drop, 1.4, 200);
  for (int i = 0; i < volley_shots; ++i) {
    const auto [par_scale, random_x, random_y, random_time] = draw_volley_step(ud, show.spread, i);
    // The circle takes an offset from the release point, the streak a scene position. With release
    // x 200, hurt x 700 and random_x 30, they get 530 and 730, the same spot. The circle starts
    // 100 ms before the streak lands at 1100 + random_time.
    mofazhen(ud, show.hurt_mofazhen, hurt_point.x - release_point.x + random_x,
             hurt_point.y - release_point.y + random_y, par_scale / 10, 1000 + random_time);
    streak_shot(ud, release_point.x, hurt_point.x + random_x, hurt_point.y + random_y, 2 * par_scale / 10,
                600 + random_time);
  }
  shake_pair(ud, 1000);
}

}  // namespace battle
