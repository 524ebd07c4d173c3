// The string types the library works in, beside the two it exchanges with
// its callers (zipcodes/Locadex.h).
#pragma once

#include "platform/FixedString.h"
#include "zipcodes/Locadex.h"

namespace locadex {

using platform::FixedString;
using platform::ShortString;

}  // namespace locadex
