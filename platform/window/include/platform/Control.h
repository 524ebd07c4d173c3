// The base of control objects: bound by id to a control of its parent's
// dialog template when the parent is set up.
#pragma once

#include "platform/Window.h"

namespace platform {

class TControl : public TWindowsObject {
 public:
  TControl(TWindowsObject* parent, int resourceId) : TWindowsObject(parent), id_(resourceId) {}
  int GetId() const override { return id_; }

 private:
  int id_;
};

}  // namespace platform
