// The messages of the second line's pages every АКА program opens off its tree: the receive
// path's instruction, the supplies to set, the discriminator's sockets and the lead swap.
#pragma once

namespace plat {
class ResourceModule;
}

namespace aka {

void AddOffTreeStrings(plat::ResourceModule& resources);

}  // namespace aka
