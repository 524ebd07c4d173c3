/*
 * Prints a whole printout to a PDF file or to numbered PNG images, with no dialog and no way to
 * abort. Both ways share one helper that counts the pages on the device and then runs them.
 */
#include "platform/PrintToFile.h"

#include "PrintRun.h"

namespace platform {
namespace {

PrintOutcome PrintOn(TPrintout& printout, PageDevice& device) {
  // A raster page of refused size has no context.
  if (device.Dc() == nullptr) return PrintOutcome::OutOfMemory;
  const PageCount count = CountPages(printout, device.Dc(), device.page.PrintableSize());
  return RunPages(printout, device, count.pages, 1, 0, nullptr);
}

}  // namespace

PrintOutcome PrintToPdf(TPrintout& printout, const std::string& path, const PageGeometry& page) {
  auto device = MakePdfDevice(path, page);
  return PrintOn(printout, *device);
}

PrintOutcome PrintToPngPages(TPrintout& printout, const std::string& pathPrefix,
                             const PageGeometry& page) {
  auto device = MakePngDevice(pathPrefix, page);
  return PrintOn(printout, *device);
}

}  // namespace platform
