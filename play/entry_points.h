// Calling an entry point by its name, with arguments from the command line.
#pragma once

#include <string>
#include <vector>

#include "play/request.h"

namespace play {

// A skill script gets a caster standing idle at the release point and a target at the hurt point, both at the
// skill's scale. The hero is called alone, after obj_idle for every step but obj_idle and obj_enter, and
// other scripts run alone. Throws usage_error.
opening single_call(const std::string& script_path, const std::string& entry,
                    const std::vector<std::string>& arguments, double side);

}  // namespace play
