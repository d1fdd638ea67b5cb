// The frequency range of a text characteristic as its file gives it: "max X" before "min X",
// a minimum above the range the graph had and one below it, and a minimum above the maximum,
// each loaded through the dialog's load command and found on the graph exactly.
#pragma once

#include "MeasureDialog.h"
#include "platform/dialog.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include <unistd.h>

namespace measurement::testhost {

struct TextRange {
    std::function<std::pair<double, double>()> range;  // the graph's (minimum, maximum)
    std::function<void()> before;                       // the range the graph has before the load
};

inline void ExpectTextRangesLoadExactly(plat::CDialog& dialog, plat::TestAnswerer& answerer, const TextRange& r)
{
    const struct {
        double first, second;
        bool maxFirst;
    } cases[] = {
        {800000.0, 700000.0, true},    // the minimum above the range the graph had
        {24000.0, 2630000.0, false},   // the minimum below it
        {2630000.0, 12000.0, true},    // both outside it, the maximum first
        {900000.0, 100000.0, false},   // a minimum above the maximum stays as the file says
    };
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ranges_" + std::to_string(getpid()) + ".txt")).string();
    for (const auto& c : cases) {
        const char* firstKey = c.maxFirst ? "max X" : "min X";
        const char* secondKey = c.maxFirst ? "min X" : "max X";
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << "character achh for zhf\r\ntxt\r\n"
            << " 50000.000  :     1.000\r\n"
            << plat::Format("%10.3f", c.first) << firstKey << "\r\n"
            << plat::Format("%10.3f", c.second) << secondKey << "\r\n";
        if (r.before)
            r.before();
        answerer.AnswerFile(path);
        dialog.SendCommand(IDC_LOAD_CHARACTER);
        const double min = c.maxFirst ? c.second : c.first;
        const double max = c.maxFirst ? c.first : c.second;
        EXPECT_EQ(r.range(), std::make_pair(min, max))
            << firstKey << " " << c.first << ", then " << secondKey << " " << c.second;
    }
    std::filesystem::remove(path);
}

}  // namespace measurement::testhost
