// The recording back-end: keeps every drawing call, draws nothing.
#include "platform/RecordingDC.h"

#include "DeviceContext.h"

namespace platform {
namespace {

class RecordingContext : public DeviceContext {
 public:
  explicit RecordingContext(const PageGeometry& g) : DeviceContext(g, DT_RASPRINTER) {}
  void Record(DrawCall call) override { calls.push_back(std::move(call)); }
  bool IsRecording() const override { return true; }
  std::vector<DrawCall> calls;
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
  if (auto* recording = dynamic_cast<RecordingContext*>(LiveDC(dc))) recording->calls.clear();
}

}  // namespace platform
