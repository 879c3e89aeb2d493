/*
 * Turns a table of keys into a host list and binds it to an object, keeping the call order that
 * the host demands.
 */
#include "battle/keys.h"

namespace battle {

param_auto make_keys(user_data ud, list_view<obj_param> names, list_view<auto_key> keys) {
  const param_auto list = api_auto_create(ud, auto_kind::param);
  api_auto_param_begin(ud, list, names);
  for (const auto_key& key : keys) api_auto_param_add(ud, list, key.key_time, key.flag, key.values);
  api_auto_param_end(ud, list);
  return list;
}

void play_keys(user_data ud, scene_obj obj, double bind_delay, list_view<obj_param> names,
               list_view<auto_key> keys) {
  api_obj_bind_auto(ud, bind_delay, obj, make_keys(ud, names, keys));
}

void loop_keys(user_data ud, scene_obj obj, double bind_delay, list_view<obj_param> names,
               list_view<auto_key> keys) {
  const param_auto list = make_keys(ud, names, keys);
  // The host wants the bind before the loop flag, so play_keys' order is kept and the flag
  // follows.
  api_obj_bind_auto(ud, bind_delay, obj, list);
  api_auto_set_loop(ud, list, 1);
}

void shoot_ramp(user_data ud, scene_obj emitter, double bind_delay, double stop_time) {
  // Jumps hold "shoot" at 1 until the stop, where glides would fade it. Bound at 200 with a
  // stop_time of 500, it drops at 700.
  play_keys(ud, emitter, bind_delay, {obj_param::shoot}, {{0, 1.0, jump}, {stop_time, 0, jump}});
}

}  // namespace battle
