// Stands in for the window layer's classes until they land (removed then).
#pragma once
namespace platform {
class TWindowsObject { public: virtual ~TWindowsObject() = default; };
class TDialog : public TWindowsObject {};
}  // namespace platform
