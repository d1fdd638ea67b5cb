// The pictures of a ROR-O program: its icons drawn from one picture of 16 by 16 (the large one
// doubled), the tree's item picture of 32 by 16 in the plain and the selected colours, and the
// demo background both programs share. A program passes its two pictures: 'a' its case and
// outlines, 'b' its scale or wave, 'c' the waves.
#pragma once

namespace plat {
class ResourceModule;
}

void AddRorPictures(plat::ResourceModule& resources, const char* const (&icon)[16], const char* const (&item)[16]);
