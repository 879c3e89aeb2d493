// A stage on which a test writes the script itself.
#pragma once

#include "battle/messages.h"
#include "battle/objects.h"
#include "tests/support/rehearsal.h"

namespace test {

// Every asset on it is 100 by 40 pixels and runs for 200 ms.
class workbench : public testing::Test {
 protected:
  using script_body = std::function<void(battle::user_data)>;

  // Runs `body` as an entry point of a new skill script object.
  void run(const script_body& body) { host.call(host.load(skill_), "obj_launch", body); }

  std::vector<sight> at(double moment) {
    host.advance_to(moment);
    return look_at(host);
  }

  sight only(double moment) {
    const std::vector<sight> seen = at(moment);
    EXPECT_THAT(seen, SizeIs(1)) << "at " << moment << " ms";
    return seen.empty() ? sight{} : seen.front();
  }

  std::vector<std::string> assets_at(double moment) {
    std::vector<std::string> assets;
    for (const sight& seen : at(moment)) assets.push_back(seen.asset);
    return assets;
  }

  void TearDown() override {
    if (faults_expected) return;
    for (const stage::fault& fault : host.faults()) ADD_FAILURE() << describe(fault);
  }

  stage::host host{{.asset_size = stage::extent{100, 40}, .run_time = 200}};
  bool faults_expected = false;

 private:
  static constexpr battle::script skill_{"test", battle::script_kind::skill, [](battle::user_data) {},
                                         [](battle::user_data) {}};
};

}  // namespace test
