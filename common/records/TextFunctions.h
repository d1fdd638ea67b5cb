// Small text functions of the host and the device check programs: replacing every occurrence,
// taking the number out of a file name, removing spaces.
#pragma once

#include <string>

namespace halvorsk {

// Replaces every occurrence of find in s, going on after each inserted replacement; returns s.
// An empty find changes nothing.
std::string& ReplaceStr(std::string& s, const std::string& find, const std::string& repl);

// The first run of "0123456789.+-" in s once its spaces are removed; empty when there is none.
std::string LeaveOnlyNumerals(const std::string& s);

// s with every space removed (three names of one operation).
std::string DelSpace(const std::string& s);
std::string DelBegSpace(const std::string& s);
std::string DelSpaceEnd(const std::string& s);

}  // namespace halvorsk
