// The texts the АКА receivers' programs share: their checks' names, which are the tree's items
// and the sheets' captions, and their pages' messages.
#pragma once

namespace plat {
class ResourceModule;
}

namespace aka {

void AddReceiverStrings(plat::ResourceModule& resources);

}  // namespace aka
