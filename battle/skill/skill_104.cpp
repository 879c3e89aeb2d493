// Projectiles rain on the opponent out of a circle in the sky, and a red flash lights twice.
#include "battle/skill/family/projectile_volley.h"

namespace battle::skill_104 {

constexpr circle_preset circle{
    .circle_form = form::upright,
    .circle_set = 2,
    .glow = pink_glow,
    .stay_time = 1700,
    .spread_at = {skill_root, 0, ahead(-30, 30)},
    .launch_flash_keys = {{0, 0}, {300, 0.8}, {900, 0.8}, {1300, 0}},
};

// "Bullet magic": the circle above the opponent. Its flash stays behind, at the release point.
constexpr circle_preset dan_mofa{
    .circle_form = form::flat,
    .circle_anchor = {skill_root, 2},
    .spread_at = {skill_root, 0, off_circle(0, 20)},
    .launch_flash_at = {skill_root, 2, root_origin},
    .launch_flash_scale = 2,
};

constexpr volley_spread spread{.random_x = {-140, 140}, .random_y = {-30, 220}, .wave_gap = 200};

constexpr stored_keys double_flash{{0, 0},   {300, 1.0}, {400, 1.0},  {600, 0},
                                   {700, 0}, {900, 1.0}, {1100, 1.0}, {1200, 0}};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  open_projectile_volley(ud, circle, {src_x, src_y});
  mofazhen(ud, dan_mofa, dst_x - src_x, dst_y - src_y - 340, 1.2, 100);
  for (int i = 0; i < volley_shots; ++i) {
    const volley_step step = draw_volley_step(ud, spread, i);
    const double x = dst_x + step.random_x;
    muzzle_anim(ud, step, {.at = {x, dst_y - 250}, .draw_layer = 0, .roll = 90});
    projectile_shot(
        ud, step,
        {.anim_name = "skill_104", .from = {x, dst_y - 300}, .to = {x, dst_y + step.random_y / 4 - 90}});
  }
  close_projectile_volley(ud, {dst_x, dst_y}, "halo_r", double_flash);
}

}  // namespace battle::skill_104
