// The harness's view of the toolkit's own dialogs (print, page setup, file,
// message box), which the layer has no handles for, and of the X server
// that the harness's real input goes through.
#pragma once

#include <gtk/gtk.h>

namespace platform::testing {

// The toolkit dialog on the screen, of this GTK type when one is named
// ("GtkPrintUnixDialog"); null when none is up.
GtkWindow* ShownToolkitDialog(const char* typeName = nullptr);

// A left click at a point of the screen, sent to the X server at once
// without waiting for the program to see it: a job that runs meanwhile
// (printing its pages) takes it in its own time.
void SendClickNatively(int x, int y);

}  // namespace platform::testing
