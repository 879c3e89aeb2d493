/*
 * Opens single magic circles of the forms flat, upright, abs and hurt, and follows the size,
 * place, alpha and turn of their layers over time. A helper opens the circle from inside a launch
 * call, at a root with a known place, so the expected numbers can be worked out from the centre,
 * scale and start time passed in. Layers are read in drawing order, back to front. The last test
 * recovers the turn of the layers from their positions.
 */
#include "battle/skill/magic_circle.h"

#include <cmath>
#include <numbers>

#include "tests/support/rehearsal.h"

namespace test {
namespace {

using battle::circle_preset;
using battle::form;

// One circle of a skill whose root stands at (100, 500).
rehearsal open_circle(const circle_preset& preset, point centre, double scale, double start_time,
                      double side = 1) {
  // Capturing by value copies the preset too, although it arrives as a reference, so the closure
  // does not depend on the caller's temporary.
  return rehearsal([=](stage::host& host) {
    host.call(host.load(*battle::find_skill(1), side), "obj_launch", [&](battle::user_data ud) {
      battle::set_position(ud, battle::api_my_skill_root(ud), {100, 500});
      battle::mofazhen(ud, preset, centre.x, centre.y, scale, start_time);
    });
  });
}

void expect_alphas(rehearsal& show, const char* asset,
                   std::initializer_list<std::pair<double, double>> course) {
  for (const auto& [moment, alpha] : course) {
    const std::vector<sight> seen = show.at(moment, asset);
    // A layer that is not drawn counts as alpha 0, so a course may include moments before it
    // appears or after it goes. Where several sights share the asset, the backmost is measured.
    EXPECT_NEAR(seen.empty() ? 0 : seen[0].alpha, alpha, tolerance) << asset << " at " << moment;
  }
}

TEST(MagicCircle, FlatGrowsOvershootsHoldsAndVanishes) {
  rehearsal show = open_circle({.circle_form = form::flat}, {160, 600}, 1.2, 200);
  EXPECT_THAT(show.at(200), IsEmpty());
  // The circle overshoots to 1.25 times its scale, 1.2 * 1.25 = 1.5, and settles at 1.2 by 500.
  // Height is 0.3 of width in both: 0.45 and 0.36.
  EXPECT_THAT(show.only(400, "zhen2_1").scale, is_at(1.5, 0.45));
  EXPECT_THAT(show.only(500, "zhen2_1").scale, is_at(1.2, 0.36));
  EXPECT_THAT(show.assets_at(520),
              ElementsAre("zhen2_2", "zhen2_3", "zhen2_3", "zhen2_2", "zhen2_1", "pinkcircle3", "halo_p"));
  // The backmost layer lies 50 px below the centre before the squash. The flat height factor of
  // 0.36 brings that to 18 px, so it stands at y 618.
  EXPECT_THAT(show.at(520)[0].middle, is_at(160, 600 + 50 * 0.36));
  EXPECT_THAT(show.only(2700, "zhen2_1").scale, is_at(1.2, 0.36));
  expect_alphas(show, "zhen2_1", {{2700, 1}, {2750, 0.5}});
  EXPECT_THAT(show.at(2800), IsEmpty());
  EXPECT_THAT(show.messages(), IsEmpty());
}

TEST(MagicCircle, FlatPulsesThreeTimesAndFlashesOnce) {
  rehearsal show = open_circle({.circle_form = form::flat}, {160, 600}, 1.2, 200);
  EXPECT_THAT(show.only(500, "pinkcircle3").scale, is_at(2.4, 0.72));
  EXPECT_THAT(show.only(500, "pinkcircle3").middle, is_at(160, 630));
  // Three pulses share the 2200 ms from 500 to 2700, about 733 ms each. The second runs from about
  // 1233 to 1967, so its middle is 1600.
  EXPECT_THAT(show.only(1600, "pinkcircle3").scale, is_at(3.2, 0.96));  // half way through the second pulse
  expect_alphas(show, "pinkcircle3", {{499, 0}, {500, 1}, {1600, 0.5}, {2700, 0}, {2710, 0}});
  expect_alphas(show, "halo_p", {{519, 0}, {520, 0.5}, {820, 0.8}, {1120, 0}});
}

TEST(MagicCircle, UprightWaitsForItsPreludeAndLeansAwayFromTheOpponent) {
  for (const double side : both_sides) {
    rehearsal show = open_circle({.circle_form = form::upright}, {0, 0}, 1.0, 200, side);
    const sight prelude = show.only(250, "zhen6_3");
    EXPECT_THAT(prelude.scale, is_at(0.78, 1.3));
    // The offset turns with the facing: x is 70 when the opponent is to the right and 130 when it
    // is to the left.
    EXPECT_THAT(prelude.middle, is_at(100 - 30 * side, 500));
    EXPECT_THAT(show.at(400, "zhen6_3"), SizeIs(2));  // the base and its glow; the prelude is gone
    EXPECT_THAT(show.only(450, "zhen6_1").scale, is_at(0.9, 1.3));
    EXPECT_THAT(show.only(550, "zhen6_1").scale, is_at(0.6, 1.0));
    // The 50 px offset is narrowed by the upright width factor of 0.6, which gives the same 30 px
    // as the prelude's.
    EXPECT_THAT(show.at(550, "zhen6_2")[0].middle, is_at(100 - 50 * side * 0.6, 500));
    EXPECT_THAT(show.only(1050, "greencircle_2").scale, is_at(1.2, 2.0));
    EXPECT_THAT(show.only(1050, "greencircle_2").middle, is_at(100 - 30 * side, 500));
    expect_alphas(show, "halo_g2", {{570, 0.5}, {870, 0.8}, {1170, 0}});
    expect_alphas(show, "zhen6_1", {{2050, 1}, {2150, 0}});
  }
}

TEST(MagicCircle, AbsStandsAtFullSizeAtOnceWhereverTheRootIs) {
  rehearsal show = open_circle({.circle_form = form::abs, .still_ring = true}, {480, 210}, 1.5, 200);
  EXPECT_THAT(show.only(200, "zhen11_0").scale, is_at(1.0, 0.4));
  EXPECT_FALSE(show.shows(249, "zhen11_1"));
  // This layer is 1.3 times the circle's scale, 1.5 * 1.3 = 1.95, and 0.4 of that in height is
  // 0.78. The other layers are at the full 1.5 by 0.6 at the same moment, with no growth in
  // between.
  EXPECT_THAT(show.at(250, "zhen11_3")[0].scale, is_at(1.95, 0.78));
  for (const char* layer : {"zhen11_0", "zhen11_1", "zhen11_2"})
    EXPECT_THAT(show.only(250, layer).scale, is_at(1.5, 0.6));
  EXPECT_THAT(show.only(250, "redcircle_2").scale, is_at(3.0, 1.2));
  // The root is at (100, 500), yet the layers stand at the centre as passed in, so this form takes
  // screen coordinates.
  for (const sight& seen : show.at(1200)) EXPECT_THAT(seen.middle, is_at(480, 210)) << seen.asset;
  expect_alphas(show, "halo_r", {{270, 0}, {1170, 0.8}, {1470, 0.8}, {1670, 0}});
  expect_alphas(show, "zhen11_1", {{2450, 1}});
  EXPECT_THAT(show.at(2550), IsEmpty());

  // The host gets the falling key time as it is, with "scaley" first. The prelude's four keys come before.
  const std::vector<stage::traced_value> overshoot = show.calls("api_auto_param_add").at(5).args;
  // The index counts from zero, so 5 passes over the prelude's four keys and one more.
  EXPECT_EQ(std::get<double>(overshoot[1]), -100);
  EXPECT_NEAR(std::get<double>(overshoot[3]), 0.72, tolerance);
}

TEST(MagicCircle, HurtIsTheBareCoreWithItsGlowScaledTwice) {
  rehearsal show = open_circle({.circle_form = form::hurt}, {260, 0}, 0.5, 750);
  EXPECT_THAT(show.assets_at(1050), ElementsAre("zhen6_3", "zhen6_3", "zhen6_2", "zhen6_1"));
  const std::vector<sight> layers = show.at(1050);
  // The centre is an offset from the root here: 100 + 260 = 360, and 500 + 0 = 500.
  EXPECT_THAT(layers[3].middle, is_at(360, 500));
  EXPECT_THAT(layers[3].scale, is_at(0.3, 0.5));
  // The glow takes the scale of 0.5 twice. The core is 0.3 by 0.5, and half of that again is 0.15
  // by 0.25.
  EXPECT_THAT(layers[1].scale, is_at(0.15, 0.25));
  EXPECT_TRUE(layers[1].additive);
  expect_alphas(show, "zhen6_1", {{2450, 1}, {2550, 0}});
}

TEST(MagicCircle, LayersTurnAgainstEachOtherAndTwiceAsFastUpright) {
  // The turn of each layer, back to front, with the group's squash taken out.
  const auto turns = [](form circle_form, double moment, double aspect) {
    std::vector<double> degrees;
    rehearsal show = open_circle({.circle_form = circle_form, .circle_set = 5, .still_ring = true}, {}, 1, 0);
    for (const sight& seen : show.at(moment)) {
      if (!seen.asset.starts_with("zhen")) continue;
      // The line from a layer's foot to its middle gives its turn: 0 when the middle is straight
      // above the foot, positive toward the right. Multiplying x by the aspect undoes the squash.
      // Flat circles have their height cut to 0.3, so x shrinks by 0.3 to match; upright ones have
      // their width cut to 0.6, so x is divided by 0.6.
      const double radians = std::atan2((seen.middle.x - seen.foot.x) * aspect, seen.foot.y - seen.middle.y);
      degrees.push_back(radians * 180 / std::numbers::pi);
    }
    return degrees;
  };
  const std::vector<double> expected{-6, 90, -90, 60, 0, -60};
  EXPECT_THAT(turns(form::flat, 1000, 0.3), testing::Pointwise(testing::DoubleNear(tolerance), expected));
  // Upright layers get 500 ms, counted from 50, to reach the angles that flat ones reach in 1000,
  // which is twice the speed.
  EXPECT_THAT(turns(form::upright, 50 + 500, 1 / 0.6),
              testing::Pointwise(testing::DoubleNear(tolerance), expected));
}

}  // namespace
}  // namespace test
