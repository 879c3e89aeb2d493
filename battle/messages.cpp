/*
 * Packs each timeline message's arguments in the order its name calls for and posts them with the
 * caller's delay.
 */
#include "battle/messages.h"

namespace battle {

void post_begin(user_data ud) { api_post_msg(ud, 0, msg_name::begin, {}); }

void post_hit(user_data ud, double msg_delay) { api_post_msg(ud, msg_delay, msg_name::hit, {}); }

void post_end(user_data ud, double msg_delay) { api_post_msg(ud, msg_delay, msg_name::end, {}); }

void shake(user_data ud, double msg_delay, int shake_code) {
  // A message argument holds a double or a text, and the variant refuses an int because that
  // conversion narrows.
  const msg_arg arguments[] = {static_cast<double>(shake_code)};
  api_post_msg(ud, msg_delay, msg_name::zhendong, arguments);
}

void shake_pair(user_data ud, double msg_delay) {
  shake(ud, msg_delay, 3);
  shake(ud, msg_delay, 4);
}

void shake_pairs(user_data ud, list_view<double> msg_delays) {
  // Each delay counts from the entry call, not from the pair before.
  for (const double msg_delay : msg_delays) shake_pair(ud, msg_delay);
}

void post_effect(user_data ud, double msg_delay, const effect_args& effect) {
  // The host reads these by position, so the order must stay x, y, scale, path, side, r, g, b.
  const msg_arg arguments[] = {effect.at.x, effect.at.y,   effect.scale,  effect.script_path,
                               effect.side, effect.tint.r, effect.tint.g, effect.tint.b};
  api_post_msg(ud, msg_delay, msg_name::effect, arguments);
}

void hit_effect_pair(user_data ud, double msg_delay, point at, std::string_view halo,
                     std::string_view burst) {
  post_effect(ud, msg_delay, {.script_path = halo, .at = at});
  post_effect(ud, msg_delay, {.script_path = burst, .at = at});
}

}  // namespace battle
