// The schemes as pictures: the instrument's box on the left with a socket for each wire, the
// receiver's box on the right with a terminal for each, and the wires between them; a check
// with more wires has more sockets.
#include "QuilbrexSchemes.h"

#include "XpmPicture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quilbrex {

namespace {

struct Scheme {
    unsigned id;
    int width;
    int height;
    int wires;
};

// 'a' the boxes, 'b' the sockets and terminals, 'c' the wires.
const Scheme kSchemes[] = {
    {250, 500, 275, 2}, {252, 500, 275, 2}, {254, 500, 275, 2}, {256, 500, 275, 1}, {258, 500, 348, 4},
    {259, 500, 361, 3}, {262, 500, 275, 2}, {267, 500, 275, 2}, {268, 500, 275, 2}, {269, 500, 275, 2},
    {270, 500, 275, 2}, {271, 500, 275, 3}, {272, 500, 275, 3}, {273, 500, 275, 2}, {274, 500, 275, 2},
    {275, 464, 363, 2}, {277, 497, 343, 3}, {278, 497, 392, 6}, {279, 622, 391, 2}, {280, 466, 343, 2},
    {281, 500, 361, 3}, {282, 500, 384, 6},
};

void Fill(std::vector<std::string>& rows, int left, int top, int right, int bottom, char c)
{
    for (int y = std::max(top, 0); y < std::min(bottom, int(rows.size())); ++y)
        for (int x = std::max(left, 0); x < std::min(right, int(rows[size_t(y)].size())); ++x)
            rows[size_t(y)][size_t(x)] = c;
}

void Box(std::vector<std::string>& rows, int left, int top, int right, int bottom)
{
    Fill(rows, left, top, right, top + 2, 'a');
    Fill(rows, left, bottom - 2, right, bottom, 'a');
    Fill(rows, left, top, left + 2, bottom, 'a');
    Fill(rows, right - 2, top, right, bottom, 'a');
}

std::vector<std::string> Draw(const Scheme& scheme)
{
    std::vector<std::string> rows(size_t(scheme.height), std::string(size_t(scheme.width), '.'));
    const int boxWidth = scheme.width / 3;
    const int top = 20;
    const int bottom = scheme.height - 20;
    Box(rows, 12, top, 12 + boxWidth, bottom);
    Box(rows, scheme.width - 12 - boxWidth, top, scheme.width - 12, bottom);
    const int step = (bottom - top) / (scheme.wires + 1);
    for (int i = 1; i <= scheme.wires; ++i) {
        const int y = top + i * step;
        const int socket = 12 + boxWidth;
        const int terminal = scheme.width - 12 - boxWidth;
        Fill(rows, socket + 4, y - 1, terminal - 4, y + 1, 'c');
        Fill(rows, socket - 4, y - 4, socket + 4, y + 4, 'b');
        Fill(rows, terminal - 4, y - 4, terminal + 4, y + 4, 'b');
    }
    return rows;
}

}  // namespace

void AddSchemePictures(plat::ResourceModule& resources)
{
    for (const Scheme& scheme : kSchemes) {
        const std::string xpm = XpmPicture(Draw(scheme), "#FFFFFF", {"a c #202020", "b c #A00000", "c c #003090"});
        resources.Resource("BITMAP", scheme.id, xpm.data(), xpm.size());
    }
}

}  // namespace quilbrex
