// Moments of a show, painted side by side.
#pragma once

#include <string>
#include <vector>

#include "stage/scene.h"

namespace play {

struct frame {
  double time = 0;
  std::vector<stage::drawn> draw_list;
};

// Writes a PNG file. Throws std::runtime_error where it cannot.
void write_picture(const std::string& path, stage::extent screen, const std::vector<frame>& frames);

}  // namespace play
