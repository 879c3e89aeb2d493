/*
 * Stages a storm that blows across the screen from the top corner on the caster's side. The launch
 * runs three steps in order: announce, open the circle, start the emitters. They share no data
 * beyond their arguments, so another skill can call them one by one.
 */
#include "battle/skill/family/edge_storm.h"

namespace battle {

void edge_storm_launch(user_data ud, const edge_storm_skill& show, point release_point) {
  announce_storm(ud, show, release_point);
  open_storm_circle(ud, show);
  blow_storm(ud, show);
}

void announce_storm(user_data ud, const edge_storm_skill& show, point release_point) {
  open_show(ud, release_point, {.hit = 1500, .end = show.end});
  shake_pairs(ud, {500, 1500, 2500});
}

void open_storm_circle(user_data ud, const edge_storm_skill& show) {
  mofazhen(ud, show.circle, 0, 0, 1.0, 200);
}

void blow_storm(user_data ud, const edge_storm_skill& show) {
  const bool from_left = api_scene_hero_launch_get_bool_side(ud) == 0;
  const point corner{from_left ? 0 : api_get_scr_w(ud), 0};
  for (const edge_emitter& emitter : show.emitters) {
    // The stop is counted from the launch while the attach waits 200 ms, so the default stop_time
    // of 2500 leaves 2300 ms of blowing.
    add_emitter(ud, {.emitter_file = from_left ? emitter.from_left : emitter.from_right,
                     .draw_layer = emitter.draw_layer,
                     .attach_delay = 200,
                     .at = corner,
                     .bind_delay = 0,
                     .stop_time = show.stop_time});
  }
}

}  // namespace battle
