// The older form's blocks: {strings, step}.
#include "DodoDuvuStepForm.h"

// Builds a new step file form from the signature and a fixed block table.
CStepFileForm DodoDuvuStepForm(std::string signature)
{
    CStepFileForm form;
    form.strSignature = std::move(signature);
    // Steps 4, 6 and 12 stand twice, so 25 blocks fill the 22 steps 0 to 21.
    form.legacyBlocks = {{6, 0},    {6, 1},    {8, 2},    {80, 3},   {100, 4},  {100, 4},  {100, 5},
                         {100, 6},  {100, 6},  {100, 7},  {120, 8},  {100, 9},  {126, 10}, {100, 11},
                         {100, 12}, {100, 12}, {100, 13}, {100, 14}, {100, 15}, {100, 16}, {100, 17},
                         {100, 18}, {100, 19}, {100, 20}, {100, 21}};
    return form;
}
