// The command frequencies a command page fills by default, by its group (commands 8p + 1 to
// 8p + 8) and the counterpart's index on "Лист 3".
#pragma once

#include <string>
#include <vector>

namespace quilbrex {

struct CommandFrequencies {
    std::string first;
    std::string second;  // empty for a single-frequency command
};

// The commands of the group that have defaults, in command order; the others stay blank.
std::vector<CommandFrequencies> CommandDefaults(int group, int counterpart);

}  // namespace quilbrex
