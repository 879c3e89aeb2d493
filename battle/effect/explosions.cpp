/*
 * Shows one explosion by hanging its animation, if it has one, and its emitters on the battle
 * root, between a "begin" and an "end" message.
 */
#include "battle/effect/explosions.h"

#include "battle/messages.h"
#include "battle/objects.h"

namespace battle::explosions {

void play(user_data ud, const burst_effect& effect, point at, double scale, color tint) {
  post_begin(ud);
  const scene_obj battle_root = api_mgr_root(ud);
  if (!effect.burst_anim.empty()) {
    const scene_obj burst_anim = create_animation(ud, effect.burst_anim);
    set_tint(ud, burst_anim, tint);
    set_position(ud, burst_anim, at);
    // The two axes grow by different factors: a scale of 0.5 gives 1 and 1.5.
    set_scale(ud, burst_anim, {2 * scale, 3 * scale});
    api_obj_addto_obj(ud, 1, burst_anim, battle_root, effect.draw_layer);
  }
  for (std::size_t i = 0; i < effect.emitter_files.size(); ++i) {
    add_emitter(ud, {.emitter_file = effect.emitter_files[i],
                     .parent = battle_root,
                     .draw_layer = effect.draw_layer,
                     .attach_delay = 1,
                     .at = at,
                     .stop_time = i == 0 ? 200 : 100});
  }
  // The default is 500; eff_bo_02 sets 0, so its "end" does not wait for the animation.
  post_end(ud, effect.end);
}

}  // namespace battle::explosions
