/*
 * Scatters images or animations around a cloud's centre and draws them into one point, growing or
 * shrinking and fading on the way. Every mote makes its own random draws, but all share the
 * gathering's clock.
 */
#include "battle/skill/family/gather_mote.h"

namespace battle {
namespace {

void gather_mote(user_data ud, const mote_gathering& gathering, const mote_cloud& cloud) {
  const double x = cloud.centre.x + script_random(ud, -gathering.scatter, gathering.scatter);
  const double y = cloud.centre.y + script_random(ud, -gathering.scatter, gathering.scatter);
  const double start_scale = script_random(ud, cloud.min_scale, cloud.max_scale);
  const double attach_delay = script_random(ud, 0, gathering.latest_attach);

  const scene_obj mote = gathering.mote_kind == obj_kind::image
                             ? create_image(ud, gathering.mote_name)
                             : create_animation(ud, gathering.mote_name, endless);
  set_pose(ud, mote, centred, start_scale, {x, y});

  const point goal = gathering.gathering_point;
  play_keys(ud, mote, gathering.gather_time, {param::posx, param::posy},
            {{0, {x, y}}, {gathering.move_time, {goal.x, goal.y}}});
  // Uses the same two key times as the move, so a mote reaches its arrival scale and zero alpha
  // just as it reaches the goal.
  play_keys(ud, mote, gathering.gather_time, {param::scalex, param::scaley, param::alpha},
            {{0, {start_scale, start_scale, 1}},
             {gathering.move_time, {gathering.arrival_scale, gathering.arrival_scale, 0}}});
  // Only the attach is random. With a gather_time of 500 and a move_time of 500, a mote attached
  // at 750 appears halfway along its path.
  attach(ud, attach_delay, mote, skill_root, cloud.draw_layer);
}

}  // namespace

void gather_motes(user_data ud, const mote_gathering& gathering, const mote_cloud& cloud) {
  for (int i = 0; i < gathering.motes_per_cloud; ++i) gather_mote(ud, gathering, cloud);
}

}  // namespace battle
