/*
 * Fires a series of shots from around the caster to the opponent, each with a puff at its start,
 * and closes with a flash and a shake. One drawn step feeds both puff and shot, which keeps them
 * together in time and size. The opening and closing pieces use fixed times and do not look at the
 * steps, so another volley can put its own shots between them.
 */
#include "battle/skill/family/projectile_volley.h"

namespace battle {
namespace {

constexpr double first_wave = 600;
constexpr double flight_time = 500;

}  // namespace

void projectile_volley_launch(user_data ud, const projectile_volley_skill& show, point release_point,
                              point hurt_point) {
  open_projectile_volley(ud, show.circle, release_point);
  const double side = api_scene_hero_launch_get_side(ud);
  // Stays empty unless the side is -1, and an empty mirror leaves the shot's parameter untouched.
  const std::optional<double> mirror = only_if(side == -1, 1);
  for (int i = 0; i < volley_shots; ++i) {
    // Draw once per shot and pass the same step on. With release x 800, hurt x 200, side -1 and
    // random_x 100, the shot flies from x 700 to x 250.
    const volley_step step = draw_volley_step(ud, show.spread, i);
    const point from{release_point.x + step.random_x * side, hurt_point.y + step.random_y};
    // The shots close in to half their spread. This end of their way does not turn with the caster.
    const point to{hurt_point.x + step.random_x / 2, hurt_point.y + step.random_y / 2};
    muzzle_anim(ud, step, {.at = from, .mirror = mirror});
    projectile_shot(ud, step, {.anim_name = show.projectile_name, .from = from, .to = to, .mirror = mirror});
  }
  close_projectile_volley(ud, hurt_point, show.flash_name, held_flash);
}

void open_projectile_volley(user_data ud, const circle_preset& circle, point release_point) {
  open_show(ud, release_point, {.hit = 1500, .end = 3200});
  mofazhen(ud, circle, 0, 30, 1.2, 0);
}

void muzzle_anim(user_data ud, const volley_step& step, const muzzle_args& muzzle) {
  add_animation(ud, {.anim_name = "skill_103_1",
                     .draw_layer = muzzle.draw_layer,
                     .attach_delay = first_wave + step.random_time,
                     .at = in_scene(muzzle.at),
                     .anchor = centred,
                     .scale = 3 * step.par_scale / 10,
                     .mirror = muzzle.mirror,
                     .roll = muzzle.roll,
                     .life = unset});
}

void projectile_shot(user_data ud, const volley_step& step, const projectile_args& projectile) {
  // Binds by position, so the names must keep the order of the fields in projectile_args. Swapping
  // from and to there would compile and reverse the flight.
  const auto& [anim_name, from, to, mirror] = projectile;
  const double scale = 2 * step.par_scale / 10;
  const double start_time = first_wave + step.random_time;

  const scene_obj shot = create_animation(ud, anim_name, endless);
  set_pose(ud, shot, off_centre, scale, in_scene(from));
  if (mirror) api_scene_obj_set_param(ud, shot, param::mirror, *mirror);
  play_keys(ud, shot, start_time, {param::posx, param::posy},
            {{0, {from.x, from.y}}, {flight_time, {to.x, to.y}}});
  // The shot pops up from nothing in 100 ms, faint at first, and is opaque again on landing. It
  // rests for 300 ms, then shrinks and fades for 300 more. With a random_time of 0 it starts at
  // 600, lands at 1100 and is gone at 1700.
  play_keys(ud, shot, start_time, {param::alpha, param::scalex, param::scaley},
            {
                {0, {1, 0, 0}},
                {100, {0.3, scale, scale}},
                {flight_time, {1, scale, scale}},
                {flight_time + 300, {1, scale, scale}},
                {flight_time + 600, {0, 0, 0}},
            });
  attach(ud, start_time, shot, skill_root, 3);
}

void close_projectile_volley(user_data ud, point hurt_point, std::string_view flash_name,
                             const stored_keys& flash_keys) {
  // The flash is attached at 800, but its keys wait until 1000 to start together with the shake.
  flash_image(ud, {.image_name = flash_name,
                   .attach_delay = 800,
                   .at = in_scene(hurt_point),
                   .scale = 10,
                   .bind_delay = 1000,
                   .keys = flash_keys});
  shake_pair(ud, 1000);
}

}  // namespace battle
