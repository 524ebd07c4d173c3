// Validators of edit controls. The edit asks IsValidInput for every typed
// character (with the text it would then hold) and refuses the character
// when it is false; it asks Valid for the whole text when the user leaves
// the field with Tab, when the focus goes to a control other than OK or
// Cancel, and when OK is pressed; Valid shows Error when the text is not
// valid, and the focus stays in the field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Window.h"

namespace platform {

class TValidator {
 public:
  virtual ~TValidator() = default;
  // Shows why the text is not valid.
  virtual void Error() {}
  // Whether text (typed so far) can still become valid.
  virtual bool IsValidInput(std::string& text, bool suppressFill);
  // Whether the whole text is valid.
  virtual bool IsValid(const std::string& text);
  // Validators move no data by default.
  virtual std::uint16_t Transfer(std::string& text, void* data, TransferFlag flag);

  bool Valid(const std::string& text);
};

// Only characters of a set may be typed or stand in the text.
class TFilterValidator : public TValidator {
 public:
  explicit TFilterValidator(std::string_view validChars);
  void Error() override;
  bool IsValidInput(std::string& text, bool suppressFill) override;
  bool IsValid(const std::string& text) override;
  bool Allows(char c) const;

 private:
  bool allowed_[256] = {};
};

// A picture: "#" takes one digit, every other character stands for itself.
// An empty text is valid; a partly filled one is not. With automatic fill
// off (all the program uses) the user types the literal characters too.
class TPXPictureValidator : public TValidator {
 public:
  TPXPictureValidator(std::string_view picture, bool autoFill);
  void Error() override;
  bool IsValidInput(std::string& text, bool suppressFill) override;
  bool IsValid(const std::string& text) override;
  const std::string& Picture() const { return picture_; }

 private:
  // How far text matches the picture: -1 when it does not, else the
  // number of picture characters matched.
  int Match(const std::string& text) const;
  std::string picture_;
  bool autoFill_;
};

}  // namespace platform
