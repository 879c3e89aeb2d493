/*
 * Checks the skills that throw a band across the whole screen at the caster's height. One table
 * test covers the band's span for twelve skills, both facings and two scales. The others check the
 * band's place over the circle, the messages of the quick and the slow blow, and the extra
 * animation that some skills play at the opponent.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(ScreenBand, SpansTheScreenAtTheCastersHeight) {
  const struct {
    double scale;
    // Width is 60 times the launch scale and height twice it: 0.8 gives 48 and 1.6, 0.5 gives 30
    // and 1.
    point stretch;
  } sizes[] = {{0.8, {48, 1.6}}, {0.5, {30, 1}}};
  const struct {
    int skillid;
    const char* asset;
  } bands[] = {{41, "skill_41"},  {42, "skill_41"},  {44, "skill_41"},  {46, "skill_66"},
               {59, "skill_41"},  {66, "skill_66"},  {67, "skill_41"},  {68, "skill_41"},
               {105, "skill_66"}, {106, "skill_41"}, {113, "skill_41"}, {115, "skill_41"}};
  for (const auto& [skillid, asset] : bands) {
    for (const double side : both_sides) {
      for (const auto& [scale, stretch] : sizes) {
        SCOPED_TRACE(testing::Message() << "skill " << skillid << ", side " << side << ", scale " << scale);
        launch how = facing(side);
        how.scale = scale;
        // A small picture makes the stretch do the work: 40 px wide, it becomes 1920 px at scale
        // 0.8 and 1200 px at 0.5.
        how.settings.asset_size = {{40, 20}};
        rehearsal show(skillid, how);
        EXPECT_FALSE(show.shows(549, asset));
        const sight band = show.only(550, asset);
        // Facing left, the band starts one unstretched picture width off the screen, so at scale
        // 0.5 it still reaches 1200 - 40 = 1160.
        EXPECT_NEAR(band.left, side > 0 ? 0 : -40, tolerance);  // held by one end or the other
        EXPECT_GE(band.right, how.settings.screen.width);
        EXPECT_NEAR(band.middle.y, how.src.y, tolerance);
        EXPECT_THAT(band.scale, is_at(stretch.x, stretch.y));
        EXPECT_FALSE(band.mirrored);
      }
    }
  }
}

TEST(ScreenBand, ComesOverTheCircleAsThatReachesItsSize) {
  rehearsal show(41, {.scale = 0.5});
  const sight front = show.only(550, "zhen7_1");
  EXPECT_THAT(front.middle, is_at(160, 600));
  EXPECT_THAT(front.scale, is_at(0.6, 1));
  const std::vector<std::string> assets = show.assets_at(580);
  // The last three assets are the frontmost ones, which puts the band over the circle and its
  // flash. The list must hold at least three for this range to be valid.
  EXPECT_THAT(std::vector(assets.end() - 3, assets.end()), ElementsAre("zhen7_1", "halo_p", "skill_41"));
}

TEST(ScreenBand, TheBlowLandsOnTheBand) {
  const auto quick_blow = [](const std::string& burst) {
    // The order is part of the check: the hit is sent before the effects of the same moment.
    return ElementsAre("0 begin", "600 hit", "600 effect 480 600 1 bao_zi 0 1 1 1",
                       "600 effect 480 600 1 " + burst + " 0 1 1 1", "2500 end");
  };
  for (const int skillid : {41, 44, 59, 68, 115}) {
    EXPECT_THAT(rehearsal(skillid).messages(), quick_blow("effect/eff_bo_zi")) << skillid;
  }
  for (const int skillid : {46, 66, 105}) {
    EXPECT_THAT(rehearsal(skillid).messages(), quick_blow("effect/eff_bo_yellow")) << skillid;
  }
  // These strike later, at 1400, and add a shake after the effects, which also moves the end to
  // 2800.
  for (const int skillid : {42, 67, 106, 113}) {
    EXPECT_THAT(rehearsal(skillid).messages(),
                ElementsAre("0 begin", "1400 hit", "1400 effect 480 600 1 bao_zi 0 1 1 1",
                            "1400 effect 480 600 1 effect/eff_bo_yellow 0 1 1 1", "1400 zhendong 3",
                            "1400 zhendong 4", "2800 end"))
        << skillid;
  }
}

TEST(ScreenBand, EachAnimationAtTheOpponentHasItsOwnPlace) {
  const struct {
    int skillid;
    const char* asset;
    double side;
    // An offset of 0 in y therefore centres the animation 40 px above the band, 40 puts it on the
    // band, and 60 puts it 20 px below.
    point from_hurt_point;  // which lies 40 px above the band
    double size;
    bool mirrored = false;
  } cases[] = {
      {42, "skill_42", 1, {-20, 60}, 2.4}, {42, "skill_42", -1, {120, 60}, 2.4, true},
      {59, "skill_59", 1, {0, 0}, 4},      {59, "skill_59", -1, {0, 0}, 4},
      {105, "skill_105", 1, {0, 40}, 4},   {105, "skill_105", -1, {0, 40}, 4},
  };
  for (const auto& [skillid, asset, side, offset, size, mirrored] : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << skillid << ", side " << side);
    const launch how = facing(side);
    rehearsal show(skillid, how);
    EXPECT_FALSE(show.shows(549, asset));
    // Taking the last sight also shows that the animation is drawn over everything else at that
    // moment.
    const sight front = show.at(550).back();
    EXPECT_EQ(front.asset, asset);
    EXPECT_THAT(front.middle, is_at(how.dst.x + offset.x, how.dst.y + offset.y));
    EXPECT_THAT(front.scale, is_at(size, size));
    EXPECT_EQ(front.mirrored, mirrored);
  }
}

}  // namespace
}  // namespace test
