// The recording back-end: keeps every drawing call, draws nothing.
#include "platform/RecordingDC.h"

#include <string>
#include <vector>

#include "DeviceContext.h"

namespace platform {
namespace {

class RecordingContext : public DeviceContext {
 public:
  explicit RecordingContext(const PageGeometry& g) : DeviceContext(g, DT_RASPRINTER) {}
  void Record(DrawCall call) override { calls.push_back(std::move(call)); }
  DrawCall* NewCall() override {
    DrawCall& call = calls.emplace_back();
    if (!spareTexts_.empty()) {
      call.text = std::move(spareTexts_.back());
      spareTexts_.pop_back();
    }
    return &call;
  }
  // A print run records page after page, clearing in between: the texts'
  // buffers are kept for the next page's calls.
  void Clear() {
    for (DrawCall& call : calls)
      if (call.text.capacity() > std::string().capacity()) {
        call.text.clear();
        spareTexts_.push_back(std::move(call.text));
      }
    calls.clear();
  }
  std::vector<DrawCall> calls;

 private:
  std::vector<std::string> spareTexts_;
};

}  // namespace

HDC CreateRecordingDC(const PageGeometry& page) {
  if (page.dpiX <= 0 || page.dpiY <= 0) return nullptr;
  return DeviceContextTable::Instance().Adopt(std::make_unique<RecordingContext>(page));
}

const std::vector<DrawCall>& RecordedCalls(HDC dc) {
  static const std::vector<DrawCall> none;
  auto* recording = dynamic_cast<RecordingContext*>(LiveDC(dc));
  return recording ? recording->calls : none;
}

void ClearRecordedCalls(HDC dc) {
  if (auto* recording = dynamic_cast<RecordingContext*>(LiveDC(dc))) recording->Clear();
}

}  // namespace platform
