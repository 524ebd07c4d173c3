// The application's name, as the application object was given it at start.
// Captions of the program's boxes read it; code below the window layer
// cannot reach the application object itself.
#pragma once

#include <string>
#include <string_view>

namespace platform {

void SetApplicationName(std::string_view name);  // Windows-1252
const std::string& ApplicationName();            // empty until set

}  // namespace platform
