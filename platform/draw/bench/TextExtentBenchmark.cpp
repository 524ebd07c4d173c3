// Text measurement as the phone book's dot leaders use it: a name measured
// again after every dot, until it reaches its column; and drawing a line of
// the phone book on a printed page.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "platform/Gdi.h"
#include "platform/RasterPage.h"
#include "platform/RecordingDC.h"

namespace {

using namespace platform;

void DotLeader(benchmark::State& state) {
  HDC dc = CreateRecordingDC(PageGeometry::Letter(600));
  SetMapMode(dc, MM_TWIPS);
  LOGFONT lf;
  lf.lfHeight = -200;
  std::strcpy(lf.lfFaceName, "Arial");
  HFONT font = CreateFontIndirect(lf);
  HFONT old = SelectObject(dc, font);
  std::int64_t measured = 0;
  for (auto _ : state) {
    std::string text = "Smith, John A.";
    while (GetTextExtent(dc, text).cx < 2368) {
      text += '.';
      ++measured;
    }
    benchmark::DoNotOptimize(text);
  }
  state.counters["extents"] = benchmark::Counter(static_cast<double>(measured), benchmark::Counter::kIsRate);
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
}
BENCHMARK(DotLeader);

// A font that changes for every text, as the phone book's five fonts do.
void FontChanges(benchmark::State& state) {
  HDC dc = CreateRecordingDC(PageGeometry::Letter(600));
  SetMapMode(dc, MM_TWIPS);
  LOGFONT a, b;
  a.lfHeight = -200;
  b.lfHeight = -160;
  std::strcpy(a.lfFaceName, "Arial");
  std::strcpy(b.lfFaceName, "Arial");
  HFONT fa = CreateFontIndirect(a), fb = CreateFontIndirect(b);
  HFONT old = SelectObject(dc, fa);
  bool first = true;
  for (auto _ : state) {
    SelectObject(dc, first ? fb : fa);
    first = !first;
    benchmark::DoNotOptimize(GetTextExtent(dc, "123 Main Street, Springfield, IL 62701"));
  }
  SelectObject(dc, old);
  DeleteObject(fa);
  DeleteObject(fb);
  DeleteDC(dc);
}
BENCHMARK(FontChanges);

// An address line with its dot leader drawn on a 300 dpi page; argument 1
// puts a tab in the street, which the drawn line keeps as a gap.
void DrawAddressLine(benchmark::State& state) {
  HDC page = CreateRasterPageDC(PageGeometry::Letter(300));
  SetMapMode(page, MM_TWIPS);
  LOGFONT lf;
  lf.lfHeight = -160;
  std::strcpy(lf.lfFaceName, "Arial");
  HFONT font = CreateFontIndirect(lf);
  HFONT old = SelectObject(page, font);
  const std::string line = std::string(state.range(0) ? "123\tMain Street" : "123 Main Street") +
                           ", Springfield, IL 62701-1234" + std::string(40, '.');
  for (auto _ : state) benchmark::DoNotOptimize(TextOut(page, 3024, -1000, line));
  SelectObject(page, old);
  DeleteObject(font);
  DeleteDC(page);
}
BENCHMARK(DrawAddressLine)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
