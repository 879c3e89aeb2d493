// Calling an entry point by its name, with arguments from the command line.
#pragma once

#include <string>
#include <vector>

#include "play/request.h"

namespace play {

// A skill script gets a caster and a target at its two points; any other script runs alone. Throws
// usage_error.
opening single_call(const std::string& script_path, const std::string& entry,
                    const std::vector<std::string>& arguments, double side);

}  // namespace play
