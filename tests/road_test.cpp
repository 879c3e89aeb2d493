// The road of a skill on the stage's stand-in data: where it releases the skill, where it is hurt, and how
// the pictures that depend on that data land for both facings.
#include <optional>

#include "tests/support/rehearsal.h"

namespace test {
namespace {

// The whole road at the near scale, with the heroes across the screen from each other.
rehearsal road(int skillid, double side) {
  return rehearsal(
      [=](stage::host& host) { host.cast(*battle::find_skill(skillid), host.set_scene(0.8, side)); });
}

struct heroes {
  sight caster;
  sight target;
};

heroes heroes_of(rehearsal& show, double side) {
  const std::vector<sight> both = show.at(0, "hero");
  const bool caster_first = (both.at(1).foot.x - both.at(0).foot.x) * side > 0;
  return caster_first ? heroes{both[0], both[1]} : heroes{both[1], both[0]};
}

// The first moment at which the road shows this asset.
std::optional<double> first_sight(rehearsal& show, std::string_view asset) {
  for (double moment = 0; moment <= 4000; moment += 25) {
    if (show.shows(moment, asset)) return moment;
  }
  return std::nullopt;
}

TEST(Road, ReleasesEachKindOfSkillAtTheHeightThatItExpects) {
  const struct {
    int skillid;
    const char* circle;  // its innermost layer, which stands on the circle's point
    double height;       // above the feet, in body heights
  } cases[] = {
      {27, "zhen5_0", 0.5},  // an upright circle before the middle of the body
      {1, "zhen2_1", 0},     // a flat circle at the feet
      {15, "zhen5_1", 0},    // and the blooms' circle
  };
  for (const auto& [skillid, circle, height] : cases) {
    for (const double side : both_sides) {
      SCOPED_TRACE(testing::Message() << "skill " << skillid << ", side " << side);
      rehearsal show = road(skillid, side);
      const sight caster = heroes_of(show, side).caster;
      const sight layer = show.only(*first_sight(show, circle) + 200, circle);
      EXPECT_NEAR(layer.middle.y, caster.foot.y - height * (caster.bottom - caster.top), tolerance);
      EXPECT_GT(layer.middle.x, caster.left);
      EXPECT_LT(layer.middle.x, caster.right);
    }
  }
}

TEST(Road, TheEyesGlareFromTheCastersHeadOverItsCircle) {
  const struct {
    int skillid;
    const char* eye;
    const char* circle;  // its innermost layer
  } glares[] = {{11, "dingshen1", "zhen12_1"}, {52, "green2", "zhen6_1"}};
  for (const auto& [skillid, eye, circle_layer] : glares) {
    for (const double side : both_sides) {
      SCOPED_TRACE(testing::Message() << "skill " << skillid << ", side " << side);
      rehearsal show = road(skillid, side);
      const sight caster = heroes_of(show, side).caster;
      const double height = caster.bottom - caster.top;
      const double moment = *first_sight(show, eye);
      for (const sight& seen : show.at(moment, eye)) {
        EXPECT_GT(caster.foot.y - seen.middle.y, 0.7 * height);
        EXPECT_LT(caster.foot.y - seen.middle.y, 1.1 * height);
      }
      // A flat circle lower than the feet lies before them, nearer the player.
      const sight circle = show.only(*first_sight(show, circle_layer) + 200, circle_layer);
      EXPECT_GT(circle.middle.y, caster.foot.y);
    }
  }
}

TEST(Road, TheBlinkPuffsHideTheCaster) {
  for (const int skillid : {61, 94}) {
    for (const double side : both_sides) {
      SCOPED_TRACE(testing::Message() << "skill " << skillid << ", side " << side);
      rehearsal show = road(skillid, side);
      const sight caster = heroes_of(show, side).caster;
      const sight puff = show.only(*first_sight(show, "skill_8_2"), "skill_8_2");
      EXPECT_LT(puff.top, caster.bottom - 50);
      EXPECT_LT(puff.left, caster.right - 50);
      EXPECT_GT(puff.right, caster.left + 50);
    }
  }
}

// Strikes whose origin is off their middle, and the gust that leaves the caster.
TEST(Road, LopsidedStrikesLandAsMirrorImagesOfEachOther) {
  const std::pair<int, const char*> strikes[] = {
      {4, "skill_4_3"},   {22, "skill_22_2"}, {23, "skill_23_2"}, {47, "skill_47_2"},
      {56, "skill_56_2"}, {60, "skill_22_2"}, {2, "skill_2_1"},   {124, "skill_2_1"},
  };
  for (const auto& [skillid, asset] : strikes) {
    SCOPED_TRACE(testing::Message() << "skill " << skillid);
    rehearsal rightward = road(skillid, 1);
    rehearsal leftward = road(skillid, -1);
    const double moment = *first_sight(rightward, asset);
    const sight right = rightward.only(moment, asset);
    const sight left = leftward.only(moment, asset);
    const double screen_width = 640;
    EXPECT_NEAR(left.left, screen_width - right.right, tolerance);
    EXPECT_NEAR(left.right, screen_width - right.left, tolerance);
    EXPECT_NEAR(left.top, right.top, tolerance);
    EXPECT_NE(left.mirrored, right.mirrored);

    // A strike covers its target; the gust leaves from within its caster.
    const heroes standing = heroes_of(rightward, 1);
    if (std::string_view(asset) == "skill_2_1") {
      EXPECT_GT(right.left, standing.caster.left);
      EXPECT_LT(right.left, standing.caster.right);
    } else {
      EXPECT_LE(right.left, standing.target.left);
      EXPECT_GE(right.right, standing.target.right);
    }
  }
}

// Held by a point of their scripts' own that is off the target, these still cover it for both facings.
TEST(Road, WideStrikesCoverTheTargetForBothFacings) {
  const std::pair<int, const char*> strikes[] = {
      {42, "skill_42"},    {63, "skill_63_2"},   {126, "skill_126"},   {37, "skill_109_1"},
      {88, "skill_109_1"}, {109, "skill_109_1"}, {112, "skill_109_1"},
  };
  for (const auto& [skillid, asset] : strikes) {
    for (const double side : both_sides) {
      SCOPED_TRACE(testing::Message() << "skill " << skillid << ", side " << side);
      rehearsal show = road(skillid, side);
      const sight target = heroes_of(show, side).target;
      const sight strike = show.only(*first_sight(show, asset), asset);
      EXPECT_LE(strike.left, target.left + tolerance);
      EXPECT_GE(strike.right, target.right - tolerance);
    }
  }
}

bool overlap(const sight& one, const sight& other) {
  return one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom;
}

// The target's body as it is drawn at a moment: the hero on the target's half of the screen.
sight target_at(rehearsal& show, double moment, double side) {
  for (const sight& hero : show.at(moment, "hero")) {
    if ((hero.middle.x - 320) * side > 0) return hero;
  }
  ADD_FAILURE() << "no target at " << moment;
  return {};
}

double hit_of(rehearsal& show, int skillid) {
  show.at(4000);
  for (const std::string& line : show.messages(battle::find_skill(skillid)->script_path)) {
    if (line.ends_with(" hit")) return std::stod(line);
  }
  ADD_FAILURE() << "no hit";
  return 0;
}

// Strikes that start when another animation has played once, and the band's strike: the placeholders' run
// times must bring them onto the target before the target flinches.
TEST(Road, ChainedStrikesAreOnTheTargetAtTheHit) {
  const std::pair<int, const char*> strikes[] = {
      {2, "skill_2_2"},   {16, "skill_16_2"}, {17, "skill_17_2"}, {22, "skill_22_2"}, {39, "skill_test2"},
      {47, "skill_47_2"}, {56, "skill_56_2"}, {60, "skill_22_2"}, {124, "skill_2_2"}, {126, "skill_126"},
      {42, "skill_42"},   {67, "skill_42"},   {106, "skill_42"},  {113, "skill_42"},  {42, "skill_41"},
  };
  for (const auto& [skillid, asset] : strikes) {
    for (const double side : both_sides) {
      SCOPED_TRACE(testing::Message() << "skill " << skillid << " " << asset << ", side " << side);
      rehearsal show = road(skillid, side);
      const double hit = hit_of(show, skillid);
      ASSERT_TRUE(show.shows(hit, asset));
      EXPECT_TRUE(overlap(show.only(hit, asset), target_at(show, hit, side)));
    }
  }
}

// Held high above the hurt point, these hang onto the target's body for both facings.
TEST(Road, HighStrikesHangOntoTheTarget) {
  const std::pair<int, const char*> strikes[] = {{16, "skill_16_2"}, {17, "skill_17_2"}, {57, "skill_57"}};
  for (const auto& [skillid, asset] : strikes) {
    for (const double side : both_sides) {
      SCOPED_TRACE(testing::Message() << "skill " << skillid << ", side " << side);
      rehearsal show = road(skillid, side);
      const sight target = heroes_of(show, side).target;
      const sight strike = show.only(*first_sight(show, asset), asset);
      EXPECT_TRUE(overlap(strike, target)) << strike << " and " << target;
    }
  }
}

}  // namespace
}  // namespace test
