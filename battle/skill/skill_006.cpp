// One long green streak strikes a circle before the opponent, who lights up in a green flash.
#include "battle/skill/show.h"

namespace battle::skill_006 {

constexpr circle_preset circle{
    .circle_form = form::upright,
    .stay_time = 2800,
    .background_ring = ring_place{1.0, ahead(-50)},
    .base_scale = 1.1,
    .launch_flash_delay = 50,
    .launch_flash_keys = {{0, 0.5}, {900, 0.8}, {1200, 0}},
};

// The impact circle.
constexpr circle_preset hurt_mofazhen{.circle_form = form::hurt};

namespace {

// A level shot, in scene coordinates. It lies on its side, so "scaley" is its length.
void streak_shot(user_data ud, double start_x, double end_x, double y, double scale, double start_time) {
  constexpr double leaves = 50;
  constexpr double par_move_time = 100;
  constexpr double arrives = leaves + par_move_time;

  const scene_obj shot = create_image(ud, "green");
  set_pose(ud, shot, centred, scale, in_scene(start_x, y));
  api_scene_obj_set_param(ud, shot, param::roll, 90);
  play_keys(ud, shot, start_time, {param::posx, param::posy},
            {{0, {start_x, y}}, {leaves, {start_x, y}}, {arrives, {end_x, y}}});
  play_keys(ud, shot, start_time, {param::alpha, param::scaley, param::scalex},
            {
                {0, {1, 0, 0}},
                {100, {0.3, 6 * scale, 3 * scale}},
                {arrives, {1, 6 * scale, 3 * scale}},
                {arrives + 50, {0, 0, 0}},
            });
  attach(ud, start_time, shot, skill_root, 3);
}

}  // namespace

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  open_show(ud, {src_x, src_y}, {.hit = 1000, .end = 4200});
  const double side = api_scene_hero_launch_get_side(ud);
  mofazhen(ud, circle, 0, 0, 1.4, 0);
  mofazhen(ud, hurt_mofazhen, dst_x - 60 * side - src_x, 0, 1.0, 750);
  streak_shot(ud, src_x, dst_x, src_y + 40, 1.0, 600);
  shake_pair(ud, 700);
  flash_image(ud, {.image_name = "halo_g2",
                   .attach_delay = 1000,
                   .at = in_scene(dst_x, dst_y),
                   .scale = 8,
                   .keys = quick_flash});
}

}  // namespace battle::skill_006
