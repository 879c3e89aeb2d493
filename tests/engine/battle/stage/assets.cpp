// The game's battle stage: a phone's screen, upright.
#include "stage/assets.h"

namespace game {

double stage_width() { return 640; }
double stage_height() { return 960; }

}  // namespace game
