// Edge storms: particles blow over the whole screen from its top corner on the caster's side.
#pragma once

#include "battle/skill/show.h"

namespace battle {

// An emitter has one file for each corner that it may blow from.
struct edge_emitter {
  std::string_view from_left{};
  std::string_view from_right{};
  int draw_layer = 0;
};

// "Shachen" is blowing sand, and passes behind the heroes. "Shitou" are stones, and fly before them.
inline constexpr edge_emitter sand_emitter{"partical/shachen.xml", "partical/shachen_r.xml", 0};
inline constexpr edge_emitter stone_emitter{"partical/shitou.xml", "partical/shitou_r.xml", 4};
inline constexpr edge_emitter blue_sand_emitter{"partical/shachenblue.xml", "partical/shachenblue_r.xml", 0};
inline constexpr edge_emitter blue_stone_emitter{"partical/shitoublue.xml", "partical/shitoublue_r.xml", 4};

struct edge_storm_skill {
  circle_preset circle{};
  short_list<edge_emitter, 2> emitters{};
  double stop_time = 2500;  // from the launch, not from the emitters' attach
  double end = 3200;
};

void edge_storm_launch(user_data ud, const edge_storm_skill& show, point release_point);

// Its three steps, for a skill that puts something of its own between them.

// Places the root and posts "begin", "hit", "end" and the shakes.
void announce_storm(user_data ud, const edge_storm_skill& show, point release_point);
void open_storm_circle(user_data ud, const edge_storm_skill& show);
void blow_storm(user_data ud, const edge_storm_skill& show);

}  // namespace battle
