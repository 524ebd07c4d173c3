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

LOGFONT Arial(int height) {
  LOGFONT lf;
  lf.lfHeight = static_cast<std::int16_t>(height);
  std::strcpy(lf.lfFaceName, "Arial");
  return lf;
}

// A context set to twips with an Arial font selected, for one benchmark;
// it is deleted with its font at the end.
class ArialContext {
 public:
  ArialContext(HDC dc, int height) : dc(dc), font_(CreateFontIndirect(Arial(height))) {
    SetMapMode(dc, MM_TWIPS);
    old_ = SelectObject(dc, font_);
  }
  ~ArialContext() {
    SelectObject(dc, old_);
    DeleteObject(font_);
    DeleteDC(dc);
  }
  ArialContext(const ArialContext&) = delete;
  ArialContext& operator=(const ArialContext&) = delete;
  const HDC dc;

 private:
  HFONT font_;
  HFONT old_ = nullptr;
};

void DotLeader(benchmark::State& state) {
  ArialContext c(CreateRecordingDC(PageGeometry::Letter(600)), -200);
  std::int64_t measured = 0;
  for (auto _ : state) {
    std::string text = "Smith, John A.";
    while (GetTextExtent(c.dc, text).cx < 2368) {
      text += '.';
      ++measured;
    }
    benchmark::DoNotOptimize(text);
  }
  state.counters["extents"] = benchmark::Counter(static_cast<double>(measured), benchmark::Counter::kIsRate);
}
BENCHMARK(DotLeader);

// A font that changes for every text, as the phone book's five fonts do.
void FontChanges(benchmark::State& state) {
  ArialContext c(CreateRecordingDC(PageGeometry::Letter(600)), -200);
  HFONT fa = CreateFontIndirect(Arial(-200)), fb = CreateFontIndirect(Arial(-160));
  HFONT old = SelectObject(c.dc, fa);
  bool first = true;
  for (auto _ : state) {
    SelectObject(c.dc, first ? fb : fa);
    first = !first;
    benchmark::DoNotOptimize(GetTextExtent(c.dc, "123 Main Street, Springfield, IL 62701"));
  }
  SelectObject(c.dc, old);
  DeleteObject(fa);
  DeleteObject(fb);
}
BENCHMARK(FontChanges);

// An address line with its dot leader drawn on a 300 dpi page; argument 1
// puts a tab in the street, which the drawn line keeps as a gap.
void DrawAddressLine(benchmark::State& state) {
  ArialContext c(CreateRasterPageDC(PageGeometry::Letter(300)), -160);
  const std::string line = std::string(state.range(0) ? "123\tMain Street" : "123 Main Street") +
                           ", Springfield, IL 62701-1234" + std::string(40, '.');
  for (auto _ : state) benchmark::DoNotOptimize(TextOut(c.dc, 3024, -1000, line));
}
BENCHMARK(DrawAddressLine)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
