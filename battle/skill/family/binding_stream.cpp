/*
 * Sends a stream at the opponent and times the ball by how long that stream runs, so the stream
 * has to be created first. The "hit" message, the extra effects and the shake share one fixed
 * moment instead, and do not shift with the animation.
 */
#include "battle/skill/family/binding_stream.h"

namespace battle {

void binding_stream_launch(user_data ud, const binding_stream_skill& show, point release_point,
                           point hurt_point, double scale) {
  constexpr double hit = 1500;
  open_show(ud, release_point, {.hit = hit, .end = 3500});
  const double bool_side = api_scene_hero_launch_get_bool_side(ud);
  // The stream is held by a bottom corner, and that stands right of the hurt point for both facings.
  const anchor_points corner{share(1 - bool_side), share(1), share(0.5), share(0.5)};
  // The offset and the anchor change together. With the hurt point at x 100, bool_side 1 puts the
  // corner at 600 with share(0), and bool_side 0 puts it at 250 with share(1).
  const double corner_x = hurt_point.x + (bool_side == 1 ? 500 : 150);

  mofazhen(ud, show.circle, 0, 0, 1.0, 200);
  const scene_obj stream_anim = add_animation(ud, {.anim_name = "skill_109_1",
                                                   .attach_delay = 600,
                                                   .at = in_scene(corner_x, hurt_point.y - 60),
                                                   .anchor = corner,
                                                   .scale = 4 * scale,
                                                   .mirror = bool_side,
                                                   .tint = show.tint,
                                                   .blend = show.stream_blend});
  const double stream_time = api_get_animation_time(ud, stream_anim);
  // If the stream runs 900 ms, it lasts from 600 to 1500 and the ball is attached at 1430.
  add_animation(ud, {.anim_name = "skill_109_2",
                     .attach_delay = 530 + stream_time,  // 70 ms before the stream has run
                     .at = in_scene(hurt_point.x, hurt_point.y + 30),
                     .scale = 6 * scale,
                     .tint = show.tint,
                     .blend = show.ball_blend});
  // The lift follows the launch's scale, 75 at scale 0.5, unlike the fixed offsets of the stream
  // and the ball. An empty list posts nothing.
  for (const binding_stream_effect& effect : show.effects) {
    post_effect(ud, hit,
                {.script_path = effect.script_path,
                 .at = {hurt_point.x, hurt_point.y - 150 * scale},
                 .tint = effect.tint});
  }
  shake_pair(ud, hit);
}

}  // namespace battle
