// The README's sample skill, taken from the README by the build.
#include "readme_sample.inc"
#include "stage/skill_data.h"
#include "tests/support/rehearsal.h"

namespace test {
namespace {

// As the steps add it, with the obj_preload and obj_init of most skills.
const battle::script sample{.script_path = "skill/skill_128",
                            .kind = battle::script_kind::skill,
                            .obj_preload = battle::find_skill(1)->obj_preload,
                            .obj_init = battle::find_skill(1)->obj_init,
                            .obj_launch = battle::readme_sample::obj_launch,
                            .skillid = 128};

// Down the whole road, released where the stage releases the skills of its flat-circle list, into which the
// README's steps put the sample.
TEST(ReadmeSample, OpensItsCircleAtTheCastersFeetForBothFacings) {
  for (const double side : both_sides) {
    rehearsal show(
        [&](stage::host& host) {
          const stage::duel heroes = host.set_scene(0.8, side);
          host.cast(sample, heroes);
        },
        {.attack_point = stage::attack_point_of(1)});
    EXPECT_THAT(show.only(900, "zhen2_1").middle, is_at(320 - 144 * side, 600)) << side;
    EXPECT_THAT(show.messages(sample.script_path),
                ElementsAre("0 begin", "800 hit", "800 zhendong 3", "800 zhendong 4", "2800 end"));
  }
}

}  // namespace
}  // namespace test
