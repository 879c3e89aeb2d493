// Key lists: how a script changes an object over time.
#pragma once

#include "battle/host/api.h"
#include "battle/short_list.h"

namespace battle {

using enum interp_flag;

// A time from the bind point and one value for each name: {300, 0.9}, {300, {1.4, 1.4}}, {500, 0, jump}.
struct auto_key {
  double key_time = 0;
  short_list<double, max_keyed_params> values{};
  interp_flag flag = glide;
};

// Keys among a script's constants.
using stored_keys = short_list<auto_key, 8>;

// Builds a list for the caller to bind, to several objects if it likes.
param_auto make_keys(user_data ud, list_view<obj_param> names, list_view<auto_key> keys);

// Builds a list and plays it once on `obj`, from `bind_delay` on.
void play_keys(user_data ud, scene_obj obj, double bind_delay, list_view<obj_param> names,
               list_view<auto_key> keys);

// The same, without end.
void loop_keys(user_data ud, scene_obj obj, double bind_delay, list_view<obj_param> names,
               list_view<auto_key> keys);

// Lets an emitter emit from `bind_delay` on and switches it off `stop_time` later.
void shoot_ramp(user_data ud, scene_obj emitter, double bind_delay, double stop_time);

}  // namespace battle
