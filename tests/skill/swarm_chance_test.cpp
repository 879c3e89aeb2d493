// What holds for every skill that scatters many small objects at random.
#include "tests/support/rehearsal.h"

namespace test {
namespace {

constexpr int swarms[] = {7, 9, 10, 20, 31, 36, 48, 91, 103, 104, 110};
constexpr double mid_show = 1250;

TEST(SwarmChance, OneSeedGivesOneShow) {
  for (const int skillid : swarms) {
    const auto seeded = [&](std::uint64_t seed) {
      return rehearsal(skillid, {.settings = {.seed = seed}}).at(mid_show);
    };
    EXPECT_TRUE(same_scene(seeded(5), seeded(5))) << skillid;
    EXPECT_FALSE(same_scene(seeded(5), seeded(6))) << skillid;
  }
}

TEST(SwarmChance, TwoLaunchesOnOneStageDiffer) {
  const auto repeats_itself = [](int skillid) {
    const launch how;
    stage::host host;
    const stage::duel heroes = host.add_heroes(how.src, how.dst, how.scale, how.side);
    const auto play = [&] {
      host.launch(*battle::find_skill(skillid), heroes, how.src, how.dst, how.scale);
      host.step(mid_show);
      std::vector<sight> seen = look_at(host);
      std::erase_if(seen, [](const sight& it) { return it.asset == "hero"; });
      host.play_out();
      return seen;
    };
    const std::vector<sight> first = play();
    return same_scene(first, play());
  };
  EXPECT_TRUE(repeats_itself(6));  // it draws nothing, so what differs below is due to chance alone
  for (const int skillid : swarms) EXPECT_FALSE(repeats_itself(skillid)) << skillid;
}

}  // namespace
}  // namespace test
