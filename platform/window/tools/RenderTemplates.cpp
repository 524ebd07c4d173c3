// Renders every dialog template of the resource files given on the command
// line to OUTDIR/<template>.png, so a person can look at each dialog.
// Templates named BROKEN... (tests of templates that cannot be made) are
// left out.
//   dialvex_render_templates OUTDIR file.res ...
// Needs an X server (scripts/render-templates.sh starts one).
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/Resources.h"
#include "platform/internal/Injection.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTDIR file.res ...\n", argv[0]);
    return 2;
  }
  const std::string outDir = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    platform::RegisterResourceText(argv[i], text.str().data(), text.str().size());
  }
  int toolkitArgc = 1;
  if (!platform::StartToolkit(toolkitArgc, argv)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  int failures = 0;
  for (const platform::TDialogTemplate* tmpl : platform::AllDialogTemplates()) {
    // Tests keep templates that must fail to be made under this prefix.
    if (tmpl->Name.rfind("BROKEN", 0) == 0) continue;
    const bool frame = !tmpl->MenuName.empty() || !tmpl->ClassName.empty();
    std::unique_ptr<platform::TDialog> window;
    if (frame) window = std::make_unique<platform::TDlgWindow>(nullptr, tmpl->Name);
    else window = std::make_unique<platform::TDialog>(nullptr, tmpl->Name);
    if (!window->Create()) {
      std::fprintf(stderr, "%s: cannot be made\n", tmpl->Name.c_str());
      ++failures;
      continue;
    }
    const std::string path = outDir + "/" + tmpl->Name + ".png";
    if (platform::internal::RenderToPng(window->HWindow(), path)) std::printf("%s\n", path.c_str());
    else ++failures;
    window.reset();
    platform::internal::Pump();
  }
  platform::StopToolkit();
  return failures == 0 ? 0 : 1;
}
