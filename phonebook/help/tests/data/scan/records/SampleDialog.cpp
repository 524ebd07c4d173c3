// A dialog whose edit has help context 20031; 20005 in a comment is none.
/* Nor is 20013 in a block comment,
   over two lines. */
#include "records/SampleDialog.h"

constexpr int kMaxItems = 16380;      // outside every help block
constexpr double kRatio = 20000.5;    // not a whole number
constexpr int kHex = 0x4E20;          // 20000, but written in hex
const char* kText = "20014 in a text";
const char kQuote = '"';

TSampleDialog::TSampleDialog() : THelpDialog(nullptr, 12003, 20026u) {
  MakeChild<THelpEdit>(13024, 16, 20031);
  MakeChild<THelpEdit>(13025, 26, 200310);  // too long: no context
  MakeChild<THelpEdit>(13026, 16, x20033);
}
