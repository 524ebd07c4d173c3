// The layout pass of the printed phone book: every position, font size,
// spacing and page-break threshold in twips. The same pass counts the pages
// and draws one of them, so page n drawn is always page n counted.
#include <cmath>
#include <string>

#include "appframe/FontDescription.h"
#include "appframe/WaitCursor.h"
#include "foundation/Date.h"
#include "foundation/TextUtil.h"
#include "platform/Gdi.h"
#include "printing/PhoneBookList.h"
#include "records/Address.h"
#include "records/ZipCode.h"

namespace {

using platform::HDC;
using platform::ShortString;

// Columns (x) and the header line.
constexpr int kLeftX = 288;
constexpr int kNameX = 576;
constexpr int kLetterX = 5040;
constexpr int kAddressX = 3024;
constexpr int kPhoneX = 9072;
constexpr int kPageNumberX = 9648;
constexpr int kLabelX = 10512;
constexpr int kHeaderY = 432;
// Small-font text sits a little lower to share the line with the text font.
constexpr int kSmallTextDrop = 40;

// Dot leaders run up to the next column.
constexpr int kNameLeader = 2368;
constexpr int kAddressLeader = 5968;
// A name as wide as this with its dot leaves no room on the line.
constexpr int kNameRoom = 2468;

// The room each kind of line needs below it, or it starts a new page.
constexpr int kLetterNeeds = 1960;
constexpr int kNameNeeds = 1440;
constexpr int kEntryNeeds = 1200;

constexpr std::string_view kNoPhone = "(000) 000-0000";

struct Fonts {
  explicit Fonts(HDC dc) {
    for (auto [font, points] : {std::pair{&letter, 14}, {&name, 12}, {&text, 10}, {&small, 8},
                                {&header, 10}})
      font->SetFont(dc, "Arial", static_cast<std::int16_t>(points), 400, false, false, false, 0, 0);
  }
  TFontSpec letter, name, text, small, header;
};

// A text with a dot leader and its width.
struct Leader {
  ShortString text;
  int width = 0;
};

class Layout {
 public:
  Layout(int page, HDC dc, int& pageCounter)
      : page_(page), dc_(dc), pageCounter_(pageCounter), fonts_(dc),
        pageHeight_(static_cast<std::int32_t>(
            std::lround(platform::GetDeviceCaps(dc, platform::VERTSIZE) / 25.4 * 1440.0))) {
    pageCounter_ = 0;
    y_ = pageHeight_ + 1;  // the first heading or entry starts a page
  }

  // False once the page drawn is finished: what follows is not needed.
  bool PrintEntry(const TPhoneBookEntry& e) {
    if (page_ != 0 && pageCounter_ > page_) return false;
    if (!e.Last.empty() && e.Last[0] != letter_) LetterHeading(e.Last[0]);
    if (!e.Last.empty() && e.Last != lastName_) NameHeading(e.Last);
    if (y_ + kEntryNeeds > pageHeight_) NewPage();

    const Leader name = WithLeader(fonts_.text, e.First, kNameLeader);
    if (Drawing()) Draw(fonts_.text, kNameX, y_, name.text);
    if (name.width > kNameRoom) y_ += 240;
    if (Drawing()) {
      const TAddress& a = *e.Address;
      Draw(fonts_.small, kAddressX, y_ + kSmallTextDrop,
           WithLeader(fonts_.small, AddressLine(a), kAddressLeader).text);
      const auto phone = a.PhoneText();
      if (phone != kNoPhone) Draw(fonts_.text, kPhoneX, y_, phone);
      Draw(fonts_.small, kLabelX, y_ + kSmallTextDrop, e.Label);
    }
    y_ += 240;
    return true;
  }

 private:
  bool Drawing() const { return pageCounter_ == page_; }

  void NewPage() {
    ++pageCounter_;
    y_ = kHeaderY;
    if (Drawing()) {
      Draw(fonts_.header, kLeftX, y_, Today.FormatDate(DateFormat));
      Draw(fonts_.header, kPageNumberX, y_, "Page " + std::to_string(pageCounter_));
    }
    y_ += 400;
  }

  void LetterHeading(char c) {
    y_ += 280;
    if (y_ + kLetterNeeds > pageHeight_) NewPage();
    if (Drawing()) Draw(fonts_.letter, kLetterX, y_, std::string("--- ") + UpCaseChar(c) + " ---");
    y_ += 280;
    letter_ = c;
  }

  void NameHeading(const ShortString& last) {
    y_ += 240;
    if (y_ + kNameNeeds > pageHeight_) NewPage();
    if (Drawing()) Draw(fonts_.name, kLeftX, y_, UpperStr(last));
    y_ += 240;
    lastName_ = last;
  }

  // Street on one line, city, state and ZIP code; the street alone when the
  // ZIP code is not there.
  static ShortString AddressLine(const TAddress& a) {
    ShortString line = LinesToCommas(a.Street);
    if (const TZipCode* z = a.ZipCode.GetZipCode()) {
      line += ", ";
      line += z->City.view();
      line += ", ";
      line += z->State.view();
      line += " ";
      line += TrimTrailing(z->ZipText(a.Plus4)).view();
    }
    return line;
  }

  // Appends dots until the text is Width wide, or it can take no more, or a
  // dot makes it no wider (a font whose dots have no width).
  Leader WithLeader(TFontSpec& font, std::string_view text, int width) {
    font.Select(dc_);
    Leader leader{ShortString(text), platform::GetTextExtent(dc_, text).cx};
    while (leader.text.size() < leader.text.capacity()) {
      leader.text += '.';
      const int wider = platform::GetTextExtent(dc_, leader.text).cx;
      const bool grew = wider > leader.width;
      leader.width = wider;
      if (!grew || wider >= width) break;
    }
    font.Restore(dc_);
    return leader;
  }

  void Draw(TFontSpec& font, int x, int y, std::string_view text) {
    font.Select(dc_);
    platform::TextOut(dc_, x, -y, text);
    font.Restore(dc_);
  }

  const int page_;
  const HDC dc_;
  int& pageCounter_;
  Fonts fonts_;
  const std::int32_t pageHeight_;
  std::int32_t y_ = 0;
  char letter_ = '\0';
  ShortString lastName_;
};

}  // namespace

void TPhoneBookList::Render(int page, HDC dc) {
  BeginWait();
  {
    Layout layout(page, dc, pageCounter_);
    for (const auto& entry : entries_)
      if (!layout.PrintEntry(*entry)) break;
  }
  EndWait();
}
