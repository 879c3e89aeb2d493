#include "stage/skill_data.h"

#include <algorithm>
#include <array>

namespace stage {
namespace {

// A flat circle lies at the feet, and an upright one stands before the middle of the body.
constexpr point at_feet{20, 0};
constexpr point at_mid_body{20, -100};

// Skills whose flat circle lies on the release point, and the sky circles, which open over the opponent.
constexpr std::array flat_circle_skills{1,  2,  3,  4,  8,   9,   13,  14,  19,  24,  25, 26, 30,
                                        33, 43, 45, 50, 54,  58,  64,  65,  69,  71,  73, 74, 79,
                                        80, 81, 86, 96, 100, 118, 120, 121, 122, 124, 127};

struct raised_point {
  int skillid;
  point at;
};

// Skills that expect to be released higher up. At the near scale, 0.8:
constexpr raised_point raised[] = {
    {11, {0, -180}},     // the eyes glare from the head, 220 px above the circle, which lies before the feet
    {52, {0, -180}},     // the same
    {15, {0, -106.25}},  // the blooms open 85 px above the circle, which lies at the feet
    {61, {0, -200}},     // the puff in which the caster vanishes drops from the top of its head
    {94, {0, -200}},     // the same
};

}  // namespace

point attack_point_of(double skillid) {
  for (const raised_point& entry : raised) {
    if (skillid == entry.skillid) return entry.at;
  }
  return std::ranges::count(flat_circle_skills, skillid) > 0 ? at_feet : at_mid_body;
}

double launch_action_of(double /*skillid*/) { return 0; }

// A hurt action would break the hold that the sealing skills have on the target's body.
double bear_action_of(double skillid) { return skillid == 70 || skillid == 75 || skillid == 102 ? 0 : 1; }

}  // namespace stage
