// The defaults table: per group, the commands' frequencies by counterpart index 0-8, and those
// of any index outside 0-8 in the last column ("first/second" for two frequencies).
#include "CommandDefaults.h"

#include <sstream>

namespace quilbrex {

namespace {

// Picks one string of the table by group and counterpart and splits it at blanks into commands. A
// word's position is the command's place in its group, so a default can be left out only at the
// end of a string. This index is the column for counterparts without one of their own.
constexpr int kOutside = 9;

// Rows are groups 0 to 3, columns the counterpart index. An empty string means no defaults, and a
// short one covers only the first commands: group 1 with counterpart 6 has six words, for commands
// 9 to 14.
const char* const kTable[4][10] = {
    {"500/1450 500/1550 500/1650 500/1750 550/1500 550/1600 550/1700 550/1800",
     "500/1450 500/1550 500/1650 500/1750 550/1500 550/1600 550/1700 550/1800",
     "500/1450 500/1550 500/1650 500/1750 550/1500 550/1600 550/1700 550/1800",
     "500/1450 500/1550 500/1650 500/1750 550/1500 550/1600 550/1700 550/1800",
     "1140 1260 1380 1500 1620 1740 1860 1980", "1140 1260 1380 1500 1620 1740 1860 1980",
     "1380 1500 1620 1740 1860 1980 2100 2200", "1260 1380 1500 1620 1740 1980 2100 2200", "100 200 300 400 500",
     "500/1450 500/1550 500/1650 500/1750 550/1500 550/1600 550/1700 550/1800"},
    {"600/1450 600/1550 600/1650 600/1750 650/1500 650/1600 650/1700 650/1800",
     "600/1450 600/1550 600/1650 600/1750 650/1500 650/1600 650/1700 650/1800",
     "600/1450 600/1550 600/1650 600/1750 650/1500 650/1600 650/1700 650/1800", "",
     "2100 2220 2340 2460 2580 2700 2820 2940", "2100 2220 2340 2460 2580 2700 2820 2940",
     "2340 2460 2580 2700 2820 2940", "2340 2460 2580 3700 2820 2940", "",
     "600/1450 600/1550 600/1650 600/1750 650/1500 650/1600 650/1700 650/1800"},
    {"700/1450 700/1550 700/1650 700/1750 900/1500 750/1600 750/1700 750/1800",
     "700/1450 700/1550 700/1650 700/1750 900/1500 750/1600 750/1700 750/1800", "", "",
     "1200 1320 1440 1560 1680 1800 1920 2040", "", "", "", "",
     "700/1450 700/1550 700/1650 700/1750 900/1500 750/1600 750/1700 750/1800"},
    {"800/1450 800/1550 800/1650 800/1750 850/1500 850/1600 850/1700 850/1800", "", "", "",
     "2160 2280 2400 2520 2640 2760 2880 3000", "", "", "", "",
     "800/1450 800/1550 800/1650 800/1750 850/1500 850/1600 850/1700 850/1800"},
};

}  // namespace

std::vector<CommandFrequencies> CommandDefaults(int group, int counterpart)
{
    std::vector<CommandFrequencies> commands;
    // Checked before the table is indexed; a group outside it has no defaults.
    if (group < 0 || group > 3)
        return commands;
    // An index such as -1 or 12 reads column 9.
    std::istringstream row(kTable[group][counterpart >= 0 && counterpart <= 8 ? counterpart : kOutside]);
    for (std::string command; row >> command;) {
        const size_t slash = command.find('/');
        // "500/1450" becomes 500 and 1450, while "1140" leaves the second frequency empty.
        commands.push_back(slash == std::string::npos ? CommandFrequencies{command, {}}
                                                      : CommandFrequencies{command.substr(0, slash), command.substr(slash + 1)});
    }
    return commands;
}

}  // namespace quilbrex
