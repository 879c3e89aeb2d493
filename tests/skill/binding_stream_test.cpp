/*
 * Checks skills in which a stream is followed by a ball and then by the hit, its effects and the
 * shakes. The run time in the launch settings moves the start of the ball, and the facing decides
 * which corner holds the stream. Tint and blend are checked separately, since the two pictures
 * share the first and differ in the second.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

constexpr std::string_view stream = "skill_109_1";
constexpr std::string_view ball = "skill_109_2";

TEST(BindingStream, HitsThenStartsItsEffectsThenShakes) {
  EXPECT_THAT(rehearsal(37).messages(),
              ElementsAre("0 begin", "1500 hit", "1500 effect 480 440 1 halo2hit 0 1 1 1",
                          "1500 effect 480 440 1 effect/eff_bo_zi 0 1 1 1", "1500 zhendong 3",
                          "1500 zhendong 4", "3500 end"));
  EXPECT_THAT(rehearsal(112, {.scale = 0.5}).messages(),
              testing::Contains("1500 effect 480 485 1 effect/eff_bo_yellow 0 0 1 0"));
}

TEST(BindingStream, TheBallStartsJustBeforeTheStreamHasRun) {
  // The ball starts 530 after the run time: 970 gives 1500 and 20 gives 550.
  for (const auto& [run_time, starts] : {std::pair{970.0, 1500.0}, {20.0, 550.0}}) {
    rehearsal show(109, {.settings = {.run_time = run_time}});
    EXPECT_FALSE(show.shows(starts - 1, ball));
    EXPECT_THAT(show.only(starts, ball).middle, is_at(480, 590));
  }
}

TEST(BindingStream, TheStreamIsHeldByTheCornerThatGoesWithItsFacing) {
  // At this scale the stream has its picture's own size.
  launch how{.scale = 0.25};
  const sight rightward = rehearsal(109, how).only(600, stream);
  how.side = -1;
  const sight leftward = rehearsal(109, how).only(600, stream);
  // Only side was changed between the two launches, so the move of the held corner from x 630 to
  // 980 comes from the facing alone.
  EXPECT_THAT((point{rightward.right, rightward.bottom}), is_at(630, 500));
  EXPECT_THAT((point{leftward.left, leftward.bottom}), is_at(980, 500));
  EXPECT_FALSE(rightward.mirrored);
  EXPECT_TRUE(leftward.mirrored);
}

TEST(BindingStream, StreamAndBallShareATintButNotABlend) {
  rehearsal show(112);
  EXPECT_THAT(show.only(1350, stream).color, ElementsAre(0.8, 0.9, 0));
  EXPECT_THAT(show.only(1350, ball).color, ElementsAre(0.8, 0.9, 0));
  const std::vector<stage::traced_call> blends = show.calls("api_scene_obj_set_blend");
  // The checks below take the last two blend calls by position. With fewer than two, the unsigned
  // size() - 2 would wrap round and index out of range.
  ASSERT_GE(blends.size(), 2U);
  EXPECT_EQ(std::get<std::string>(blends[blends.size() - 2].args[1]), "one");
  EXPECT_EQ(std::get<std::string>(blends.back().args[1]), "srcalpha");
  EXPECT_FALSE(rehearsal(109).only(1350, stream).additive);
}

}  // namespace
}  // namespace test
