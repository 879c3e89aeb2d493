// Clouds of motes that appear at random places and moments, and fade while they are drawn into one point.
#pragma once

#include "battle/skill/show.h"

namespace battle {

// What the clouds of one show have in common. The motes hang on skill_root, and all points are in its frame.
struct mote_gathering {
  obj_kind mote_kind = obj_kind::image;  // an image, or an endless animation
  std::string_view mote_name{};
  int motes_per_cloud = 0;
  int scatter = 0;        // the farthest that a mote starts from its cloud's centre, in whole pixels
  int latest_attach = 0;  // motes appear at a whole ms between 0 and this
  point gathering_point{};
  double gather_time = 0;  // all motes set off together, attached or not
  double move_time = 0;
  double arrival_scale = 1;
};

struct mote_cloud {
  point centre{};
  double min_scale = 1;  // of a mote at its start, which is a real number between the two
  double max_scale = 1;
  int draw_layer = 0;
};

void gather_motes(user_data ud, const mote_gathering& gathering, const mote_cloud& cloud);

}  // namespace battle
