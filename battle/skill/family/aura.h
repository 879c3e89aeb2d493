// Speed-line auras: over a flat circle at the caster, up to two animations wrap a hero under speed lines.
#pragma once

#include "battle/skill/show.h"

namespace battle {

// A size that follows the launch's scale, or one that is the same near and far.
struct aura_size {
  double factor = 1;
  bool follows_scale = true;
};
constexpr aura_size times_scale(double factor) { return {factor, true}; }
constexpr aura_size fixed_size(double factor) { return {factor, false}; }

struct aura_anim {
  std::string_view anim_name{};
  int play_count = 1;
  double attach_delay = 600;
  double drop = 0;  // how far below the site it stands
  aura_size size = times_scale(2.5);
  std::optional<color> tint{};
};

struct speed_line_aura_skill {
  circle_preset circle{};
  double circle_drop = 0;  // how far below the release point it lies
  double circle_start = 200;
  show_site site = show_site::caster;
  short_list<aura_anim, 2> anims{};
  double speed_lines_delay = 600;
  aura_size speed_lines_size = times_scale(3);
};

void aura_launch(user_data ud, const speed_line_aura_skill& show, point release_point, point hurt_point,
                 double scale);

}  // namespace battle
