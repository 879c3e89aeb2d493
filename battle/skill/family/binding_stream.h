// Binding streams: a stream sweeps onto the opponent, closes into a ball around it and bursts.
#pragma once

#include "battle/skill/show.h"

namespace battle {

struct binding_stream_effect {
  std::string_view script_path{};
  color tint{};
};

struct binding_stream_skill {
  circle_preset circle{};
  std::optional<color> tint{};  // of the stream and the ball
  std::optional<blend_pair> stream_blend{};
  std::optional<blend_pair> ball_blend{};
  short_list<binding_stream_effect, 2> effects{};  // started with the hit, above the hurt point
};

void binding_stream_launch(user_data ud, const binding_stream_skill& show, point release_point,
                           point hurt_point, double scale);

}  // namespace battle
