// The game's battle stage, by the name of a header of the scripts' project.
#pragma once

namespace game {

constexpr double stage_width = 640;
constexpr double stage_height = 960;

}  // namespace game
