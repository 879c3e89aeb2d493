/*
 * Chains a charge on the caster, an animation on the opponent and a blast. The charge and the end
 * run on fixed times, but the blast is timed from the length of the animation, so that one has to
 * be created before the blast can be placed.
 */
#include "battle/skill/family/glow_blast.h"

namespace battle {
namespace {

// "Sparks".
void huoxing(user_data ud, double start_time) {
  add_corner_emitter(ud, "partical/huoxing_up.xml", start_time, 3800);
}

// "Blast": two halos and a burst, a ring of particles and flying stones, with the hit and a shake.
void baozha(user_data ud, const baozha_look& blast, point at, double start_time) {
  post_effect(ud, start_time + 100, {.script_path = blast.second_halo, .at = at, .scale = 0.8});
  post_effect(ud, start_time, {.script_path = blast.first_halo, .at = at, .scale = 2});
  post_effect(ud, start_time + 200, {.script_path = blast.burst, .at = {at.x, at.y - 50}, .scale = 2});
  add_emitter(ud, {.emitter_file = blast.ring_file,
                   .draw_layer = 0,
                   .attach_delay = start_time,
                   .at = at,
                   .stop_time = 1000});
  // The stones start 100 ms ahead of the blast, so start_time should not be below 100.
  add_corner_emitter(ud, "partical/par_shitou.xml", start_time - 100, 1000);
  post_hit(ud, start_time + blast.hit_delay);
  shake_pair(ud, start_time);
}

}  // namespace

void glow_blast_launch(user_data ud, const glow_blast_skill& show, point release_point, point hurt_point,
                       double scale) {
  begin_show(ud, release_point);
  post_end(ud, 4500);
  mofazhen(ud, show.circle, release_point.x, release_point.y, 1.0, 0);
  // The stop times count from the emitters' start at 700, so they fall at 4200 and 4900, the
  // second 400 ms after "end".
  caster_glow(ud, {.halo = show.caster_halo, .files = show.files, .stop_times = {3500, 4200}}, release_point,
              scale, {release_point.x, release_point.y - show.glow_rise});
  huoxing(ud, 200);
  const scene_obj strike = add_animation(ud, {.anim_name = "skill_13_1",
                                              .draw_layer = 4,
                                              .attach_delay = 1200,
                                              .at = in_scene(hurt_point),
                                              .scale = 3 * scale});
  const double ani_time = api_get_animation_time(ud, strike);
  // The animation is attached at 1200. If it runs 1000 ms it ends at 2200, and the blast starts at
  // 2150 with its stones at 2050 and its burst at 2350. Move the attach and this 1150 together.
  baozha(ud, show.blast, hurt_point, ani_time + 1150);  // 50 ms before the animation ends
}

}  // namespace battle
