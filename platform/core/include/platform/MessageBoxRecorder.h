// For tests: while alive, answers every message box and records it and
// every beep; the procedures in place before are restored afterwards.
// Answers are taken from a queue; when it is empty a box answers with its
// first button (IDOK, IDYES, ...).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

namespace platform {

struct RecordedBox {
  HWND owner;
  std::string text;     // Windows-1252
  std::string caption;
  unsigned flags;
};

class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  void Answer(int buttonId) { answers_.push_back(buttonId); }

  const std::vector<RecordedBox>& Boxes() const { return boxes_; }
  const std::vector<unsigned>& Beeps() const { return beeps_; }
  void Clear();

 private:
  MessageBoxFunction savedBox_;
  MessageBeepFunction savedBeep_;
  std::deque<int> answers_;
  std::vector<RecordedBox> boxes_;
  std::vector<unsigned> beeps_;
};

}  // namespace platform
