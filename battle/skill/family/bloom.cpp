#include "battle/skill/family/bloom.h"

namespace battle {
namespace {

constexpr int bolt_count = 31;
constexpr double first_bolt_flight = 20;
constexpr double bolt_stagger = 30;  // how much longer each further bolt flies
constexpr double bolt_rest_time = 50;
constexpr double bolt_fade_time = 50;

// The bolts appear together just above the caster, and each flies to its own goal around (pos_x, -150), rests
// and fades. All these points are in the frame of a group that `scale` shrinks.
void bolt_stream(user_data ud, double pos_x, double scale, double start_time) {
  const scene_obj bolt_group = add_group(ud, {.draw_layer = 4, .at = {0, 0}, .scale = scale});
  for (int i = 0; i < bolt_count; ++i) {
    const double par_x = script_random(ud, -50, 50);
    const double par_y = script_random(ud, -100, 0);
    const double par_scale = api_get_random(ud, 5, 70);
    const double goal_x = pos_x + script_random(ud, -150, 150);
    const double goal_y = -150 + script_random(ud, -150, 150);
    const double angle = script_random(ud, 0, 360);

    const scene_obj bolt = create_animation(ud, "skill_19_5", endless);
    set_anchor(ud, bolt, centred);
    set_scale(ud, bolt, par_scale / 10);
    set_position(ud, bolt, {par_x, par_y});
    api_scene_obj_set_param(ud, bolt, param::roll, angle);

    const double arrives = first_bolt_flight + bolt_stagger * i;
    const double fades = arrives + bolt_rest_time;
    const double gone = fades + bolt_fade_time;
    play_keys(ud, bolt, start_time, {param::posx, param::posy},
              {{0, {par_x, par_y}},
               {arrives, {goal_x, goal_y}},
               {fades, {goal_x, goal_y}},
               {gone, {goal_x, goal_y}}});
    play_keys(ud, bolt, start_time, {param::alpha}, {{0, 1.0}, {arrives, 1.0}, {fades, 1.0}, {gone, 0}});
    attach(ud, start_time, bolt, bolt_group, 3);
  }
}

}  // namespace

scene_obj bloom_anim(user_data ud, const bloom_args& bloom, double scale) {
  return add_animation(ud, {.anim_name = bloom.anim_name,
                            .play_count = bloom.play_count,
                            .draw_layer = bloom.draw_layer,
                            .attach_delay = 600,
                            .at = bloom.at,
                            .anchor = bloom.anchor,
                            .scale = bloom.size * scale});
}

void bolt_bloom_launch(user_data ud, const bolt_bloom_skill& show, point release_point, point hurt_point,
                       double scale) {
  open_show(ud, release_point, {.hit = 3700, .end = 5000});
  const double side = api_scene_hero_launch_get_side(ud);
  mofazhen(ud, show.circle, release_point.x, release_point.y, 1.2, show.circle_start);

  bloom_anim(ud, {.anim_name = "skill_19_1", .play_count = 9}, scale);
  bloom_anim(ud, {.anim_name = "skill_19_2", .play_count = 9}, scale);
  bloom_anim(ud, {.anim_name = "skill_19_3", .play_count = 9}, scale);
  // The fourth "hua" (flower) stands to the caster's right for both facings.
  const scene_obj hua4_ani = bloom_anim(ud, {.anim_name = "skill_19_4", .at = {240, -20}}, scale);

  // "Fei" is flight. It counts from the launch, so the bolts leave 600 ms before that flower has played.
  const double start_fei_time = api_get_animation_time(ud, hua4_ani);
  bolt_stream(ud, hurt_point.x - release_point.x + 300 * side, scale, start_fei_time);

  flash_image(ud, {.image_name = show.halo,
                   .attach_delay = 3400,
                   .at = in_scene(hurt_point.x, hurt_point.y - 150),
                   .scale = 8,
                   .keys = {{0, 0}, {600, 1.0}, {1400, 1.0}, {1600, 0}}});
  flash_image(ud, {.image_name = show.halo,
                   .attach_delay = 2000,
                   .scale = 3,
                   .keys = {{0, 0}, {600, 0.8}, {900, 0.8}, {1200, 0}}});
  shake_pairs(ud, {2200, 3400, 3700});
}

}  // namespace battle
