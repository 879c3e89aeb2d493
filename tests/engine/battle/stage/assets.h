// The game's battle stage, by the name of a header of the scripts' project.
#pragma once

namespace game {

double stage_width();
double stage_height();

}  // namespace game
