// Stones rush in on the opponent from all sides, hang there, and burst outward in a red flash.
#include "battle/skill/show.h"

namespace battle::skill_009 {

constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 10,
    .glow = red_glow,
    .launch_flash_at = {mgr_root, 1, circle_centre},
    .launch_flash_scale = 2,
    .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {1600, 0.8}, {1800, 0}},
};

namespace {

struct stone_cloud {
  std::string_view image_name;
  int draw_layer;
  double min_scale;  // of a stone as it sets off
  double max_scale;
};
constexpr stone_cloud near_cloud{.image_name = "rock3", .draw_layer = 3, .min_scale = 0.5, .max_scale = 2.0};
constexpr stone_cloud far_cloud{.image_name = "rock4", .draw_layer = 1, .min_scale = 0.1, .max_scale = 0.5};
constexpr int motes_per_cloud = 51;

constexpr double par_move_time = 500;  // the flight in
constexpr double hold_end = par_move_time + 1200;
constexpr double burst_end = par_move_time + 1700;
constexpr double burst_factor = 9;

// One stone. It flies from (par_x, par_y) to a spot of its own, unlike the motes of the gathering skills, and
// bursts back out the way it came.
void gather_mote(user_data ud, const stone_cloud& cloud, scene_obj cloud_group, double start_time) {
  const double par_x = script_random(ud, -400, 400);
  const double par_y = script_random(ud, -400, 400);
  const double par_scale = script_random(ud, cloud.min_scale, cloud.max_scale);  // the one real draw
  const double spot_x = script_random(ud, -100, 100);
  const double spot_y = script_random(ud, -200, 200);
  const double roll = script_random(ud, 0, 360);

  const scene_obj mote = create_image(ud, cloud.image_name);
  set_pose(ud, mote, centred, par_scale, {par_x, par_y});
  api_scene_obj_set_param(ud, mote, param::roll, roll);
  play_keys(ud, mote, start_time, {param::posx, param::posy},
            {
                {0, {par_x, par_y}},
                {par_move_time, {spot_x, spot_y}},
                {hold_end, {spot_x, spot_y}},
                {burst_end, {spot_x + burst_factor * par_x, spot_y + burst_factor * par_y}},
            });
  play_keys(ud, mote, start_time, {param::scalex, param::scaley, param::alpha},
            {
                {0, {par_scale, par_scale, 1}},
                {par_move_time, {1, 1, 1}},
                {hold_end, {1, 1, 1}},
                {burst_end, {1, 1, 0}},
            });
  attach(ud, start_time, mote, cloud_group, cloud.draw_layer);
}

// Both clouds and their flash, around an offset from the release point.
void converge_burst_cloud(user_data ud, double pos_x, double pos_y, double scale, double start_time) {
  const scene_obj cloud_group = add_group(ud, {.at = {pos_x, pos_y}, .scale = scale});
  for (const stone_cloud& cloud : {near_cloud, far_cloud}) {
    for (int i = 0; i < motes_per_cloud; ++i) gather_mote(ud, cloud, cloud_group, start_time);
  }
  flash_image(ud, {.image_name = "halo_r",
                   .parent = cloud_group,
                   .attach_delay = start_time,
                   .scale = 8,
                   .bind_delay = start_time + par_move_time + 1100,
                   .keys = {{0, 0.5}, {200, 0.9}, {400, 0}}});
}

}  // namespace

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  open_show(ud, {src_x, src_y}, {.hit = 800, .end = 2800});
  mofazhen(ud, circle, src_x, src_y, 1.2, 0);
  converge_burst_cloud(ud, dst_x - src_x, dst_y - src_y, 1.0, 200);
  shake_pairs(ud, {600, 1800});
}

}  // namespace battle::skill_009
