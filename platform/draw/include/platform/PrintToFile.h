// Printing a printout to files without any dialog, for tests and for
// anyone who wants to look at a printout: the same run as the printer's.
#pragma once

#include <string>

#include "platform/PageGeometry.h"
#include "platform/Printer.h"
#include "platform/Printout.h"

namespace platform {

// Every page into one PDF file (path in Windows-1252).
PrintOutcome PrintToPdf(TPrintout& printout, const std::string& path,
                        const PageGeometry& page = PageGeometry::Letter(720));
// Page N into PathPrefix + "-N.png", N from 1.
PrintOutcome PrintToPngPages(TPrintout& printout, const std::string& pathPrefix,
                             const PageGeometry& page = PageGeometry::Letter(150));

}  // namespace platform
