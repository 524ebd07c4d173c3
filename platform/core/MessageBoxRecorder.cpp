/*
 * Takes the place of the message box and beep functions while an object lives, logging each call
 * and answering boxes from a queue, or from FirstButton once that is empty.
 */
#include "platform/MessageBoxRecorder.h"

#include <utility>

namespace platform {

MessageBoxRecorder::MessageBoxRecorder()
    : savedBox_(std::move(MessageBoxProc)), savedBeep_(std::move(MessageBeepProc)) {
  // Captures this, so the recorder must stay at one address while installed.
  MessageBoxProc = [this](HWND owner, std::string_view text, std::string_view caption, unsigned flags) {
    boxes_.push_back({owner, std::string(text), std::string(caption), flags});
    if (!answers_.empty()) {
      int answer = answers_.front();
      answers_.pop_front();
      return answer;
    }
    return FirstButton(flags);
  };
  MessageBeepProc = [this](unsigned type) { beeps_.push_back(type); };
}

// Nested recorders must end in reverse order of creation, or an outdated function is put back.
MessageBoxRecorder::~MessageBoxRecorder() {
  MessageBoxProc = std::move(savedBox_);
  MessageBeepProc = std::move(savedBeep_);
}

void MessageBoxRecorder::Clear() {
  boxes_.clear();
  beeps_.clear();
  answers_.clear();
}

}  // namespace platform
