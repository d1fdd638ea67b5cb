// The texts the АКА transmitters' programs share: their checks' names, which are the tree's items
// and the sheets' captions, and the line filter's refusal of a band never filled in.
#pragma once

namespace plat {
class ResourceModule;
}

namespace aka {

void AddTransmitterStrings(plat::ResourceModule& resources);

}  // namespace aka
