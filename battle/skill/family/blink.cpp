/*
 * Hides and returns the caster by keying the visibility of its hero root, with a puff timed to
 * cover each switch. The two halves keep no state between them, so the script has to call both and
 * choose the return time itself.
 */
#include "battle/skill/family/blink.h"

#include "battle/body.h"

namespace battle {
namespace {

constexpr double puff_lead = 50;  // how long a puff plays before the caster vanishes or returns

// The single key at 0 takes effect at bind_delay, and no later key here reverts it.
void key_caster_visible(user_data ud, double bind_delay, double visible) {
  play_keys(ud, api_my_skill_launch_hero_root(ud), bind_delay, {param::visible}, {{0, visible}});
}

}  // namespace

void vanish_puff(user_data ud, const vanish_puff_args& puff) {
  add_animation(ud, {.anim_name = "skill_8_2",
                     .parent = puff.parent,
                     .draw_layer = puff.draw_layer,
                     .attach_delay = puff.attach_delay,
                     .at = puff.at,
                     .anchor = top_left,
                     .scale = 2});
}

void hide_caster(user_data ud, double bind_delay) { key_caster_visible(ud, bind_delay, 0); }

void show_caster(user_data ud, double bind_delay) { key_caster_visible(ud, bind_delay, 1); }

void blink_out(user_data ud, const blink_out_args& puff) {
  vanish_puff(ud, {.draw_layer = puff.draw_layer, .at = {0, puff.drop}});
  hide_caster(ud, puff_lead);
}

// A return_time of 2000 attaches the puff at 1950. Below 50 the attach delay would turn negative.
// The landing squash is given the same moment as the caster's return.
void blink_back(user_data ud, double return_time, point puff_at) {
  vanish_puff(ud,
              {.parent = mgr_root, .draw_layer = 3, .attach_delay = return_time - puff_lead, .at = puff_at});
  show_caster(ud, return_time);
  landing_squash(ud, find_body(ud, api_my_skill_launch_hero_root(ud)), return_time);
}

}  // namespace battle
