/*
 * Checks a field's text in two stages: IsValidInput judges text that may still be unfinished, and
 * IsValid judges it as a whole. Valid runs the second check and calls Error on a refusal. The base
 * class accepts everything, while the other two test against a set of characters or a picture.
 */
#include "platform/Validator.h"

#include "platform/ApplicationName.h"
#include "platform/MessageBox.h"

namespace platform {

bool TValidator::IsValidInput(std::string&, bool) { return true; }
bool TValidator::IsValid(const std::string&) { return true; }
std::uint16_t TValidator::Transfer(std::string&, void*, TransferFlag) { return 0; }

bool TValidator::Valid(const std::string& text) {
  if (IsValid(text)) return true;
  Error();
  return false;
}

TFilterValidator::TFilterValidator(std::string_view validChars) {
  // The cast keeps characters above 127 from becoming negative indexes where char is signed.
  for (char c : validChars) allowed_[static_cast<unsigned char>(c)] = true;
}

bool TFilterValidator::Allows(char c) const { return allowed_[static_cast<unsigned char>(c)]; }

bool TFilterValidator::IsValidInput(std::string& text, bool) {
  for (char c : text)
    if (!Allows(c)) return false;
  return true;
}

bool TFilterValidator::IsValid(const std::string& text) {
  std::string copy = text;
  return IsValidInput(copy, false);
}

void TFilterValidator::Error() {
  MessageBox(nullptr, "Invalid character in input", ApplicationName(), MB_OK | MB_ICONEXCLAMATION);
}

TPXPictureValidator::TPXPictureValidator(std::string_view picture, bool autoFill)
    : picture_(picture), autoFill_(autoFill) {}

// Gives the text's length while it fits the start of the picture, else -1: for "##/##", "12/"
// gives 3 and "1/" gives -1.
int TPXPictureValidator::Match(const std::string& text) const {
  if (text.size() > picture_.size()) return -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char p = picture_[i];
    const char c = text[i];
    if (p == '#') {
      if (c < '0' || c > '9') return -1;
    } else if (c != p) {
      return -1;
    }
  }
  return static_cast<int>(text.size());
}

bool TPXPictureValidator::IsValidInput(std::string& text, bool suppressFill) {
  if (Match(text) < 0) return false;
  // With "##/##", "12" grows to "12/" and stops at the next '#'.
  if (autoFill_ && !suppressFill) {
    // Literal characters that follow are filled in.
    while (text.size() < picture_.size() && picture_[text.size()] != '#') text += picture_[text.size()];
  }
  return true;
}

bool TPXPictureValidator::IsValid(const std::string& text) {
  // Empty text passes, but a partial one does not: "12/" matches 3 of 5 characters.
  return text.empty() || Match(text) == static_cast<int>(picture_.size());
}

void TPXPictureValidator::Error() {
  MessageBox(nullptr, "Input does not conform to picture:\n  " + picture_, ApplicationName(),
             MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace platform
