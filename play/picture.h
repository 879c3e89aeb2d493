// Moments of a show, painted side by side.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "stage/scene.h"

namespace play {

struct frame {
  double time = 0;
  std::vector<stage::drawn> draw_list;
};

// As many moments as one picture holds, whatever the screen.
inline constexpr std::size_t most_frames = 2016;

// Writes a PNG file. Throws std::runtime_error where it cannot.
void write_picture(const std::string& path, stage::extent screen, const std::vector<frame>& frames);

}  // namespace play
