// The harness's view of the toolkit's own dialogs (print, page setup, file,
// message box), which the layer has no handles for.
#pragma once

#include <gtk/gtk.h>

namespace platform::testing {

// The toolkit dialog on the screen, of this GTK type when one is named
// ("GtkPrintUnixDialog"); null when none is up.
GtkWindow* ShownToolkitDialog(const char* typeName = nullptr);

}  // namespace platform::testing
