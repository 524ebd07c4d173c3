// Private: the look the layer gives the toolkit's controls.
#pragma once

namespace platform::internal {

// Controls placed by dialog units are smaller than the toolkit's default
// theme allows; this lets them take the size the template gives.
void InstallToolkitStyle();

}  // namespace platform::internal
