// Timeline messages (`timeline_msg`): how a script tells the host what happens when.
#pragma once

#include <string_view>

#include "battle/host/api.h"
#include "battle/short_list.h"
#include "battle/values.h"

namespace battle {

// Message delays among a script's constants.
using moments = short_list<double, 6>;

void post_begin(user_data ud);
void post_hit(user_data ud, double msg_delay);
void post_end(user_data ud, double msg_delay);

// One "zhendong" (screen shake).
void shake(user_data ud, double msg_delay, int shake_code);
// The usual shake: code 3, then code 4.
void shake_pair(user_data ud, double msg_delay);
void shake_pairs(user_data ud, list_view<double> msg_delays);

// The arguments of an "effect": which effect script the host should start, where, how large, facing which way
// and in what tint.
struct effect_args {
  std::string_view script_path{};
  point at{};
  double scale = 1;
  double side = 0;
  color tint{};
};
void post_effect(user_data ud, double msg_delay, const effect_args& effect);

// The usual impact: a ring effect, then an explosion, at one point and one moment, both at scale 1.
void hit_effect_pair(user_data ud, double msg_delay, point at, std::string_view halo, std::string_view burst);

}  // namespace battle
