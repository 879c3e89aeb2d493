// What every skill script needs: the patterns, the magic circle, and the opening of a show.
//
// Every skill's obj_launch receives the `release_point` (src_x, src_y), where the skill leaves the caster,
// and the `hurt_point` (dst_x, dst_y) on the target, both scene coordinates, then the skill's scale: 0.8 in
// the near position and 0.5 in the far one.
#pragma once

#include "battle/keys.h"
#include "battle/messages.h"
#include "battle/objects.h"
#include "battle/skill/magic_circle.h"

namespace battle {

// Posts "begin" and puts the skill's root at a scene point, as a rule the release point.
void begin_show(user_data ud, point root_at);

struct show_times {
  double hit = 0;
  double end = 0;
};

// begin_show, then "hit" and "end": how nearly every skill starts.
void open_show(user_data ud, point root_at, show_times times);

// The hero on whom a piece of the show plays.
enum class show_site { caster, opponent };

// For a child of skill_root: `drop` below the release point, or below `hurt_point`.
constexpr position below(show_site site, point hurt_point, double drop) {
  return site == show_site::opponent ? in_scene(hurt_point.x, hurt_point.y + drop) : position{0, drop};
}

// An emitter at the screen's bottom left corner, for both facings. Its file spreads the particles from there.
void add_corner_emitter(user_data ud, std::string_view file, double start_time, double stop_time);

}  // namespace battle
