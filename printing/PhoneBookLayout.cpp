// The layout pass of the printed phone book: every position, font size,
// spacing and page-break threshold in twips. The same pass counts the pages
// and draws one of them, so page n drawn is always page n counted.
#include <algorithm>
#include <cmath>
#include <cstddef>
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

using LayoutState = TPhoneBookList::LayoutState;
using NameLeader = TPhoneBookList::NameLeader;

class Layout {
 public:
  Layout(int page, HDC dc)
      : page_(page), dc_(dc), fonts_(dc),
        pageHeight_(static_cast<std::int32_t>(
            std::lround(platform::GetDeviceCaps(dc, platform::VERTSIZE) / 25.4 * 1440.0))) {
    s_.y = pageHeight_ + 1;  // the first heading or entry starts a page
  }
  ~Layout() {
    if (selected_ != nullptr) selected_->Restore(dc_);
  }
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  const LayoutState& State() const { return s_; }
  // Goes on from a state this layout had before an entry.
  void Resume(const LayoutState& state) { s_ = state; }

  // False once the page drawn is finished: what follows is not needed.
  // Name: the entry's name leader as measured before, or nullptr; Measured,
  // when given, receives the one measured here.
  bool PrintEntry(const TPhoneBookEntry& e, const NameLeader* name, NameLeader* measured) {
    if (page_ != 0 && s_.pageCounter > page_) return false;
    if (!e.Last.empty() && e.Last[0] != s_.letter) LetterHeading(e.Last[0]);
    if (!e.Last.empty() && e.Last.view() != s_.lastName) NameHeading(e.Last);
    if (s_.y + kEntryNeeds > pageHeight_) NewPage();
    return PrintLine(e, name ? NameWith(e.First, *name) : MeasuredName(e.First, measured));
  }

 private:
  bool Drawing() const { return s_.pageCounter == page_; }

  bool PrintLine(const TPhoneBookEntry& e, const Leader& name) {
    if (Drawing()) Draw(fonts_.text, kNameX, s_.y, name.text);
    if (name.width > kNameRoom) s_.y += 240;
    if (Drawing()) {
      const TAddress& a = *e.Address;
      Draw(fonts_.small, kAddressX, s_.y + kSmallTextDrop,
           WithLeader(fonts_.small, AddressLine(a), kAddressLeader, smallDot_).text);
      const auto phone = a.PhoneText();
      if (phone != kNoPhone) Draw(fonts_.text, kPhoneX, s_.y, phone);
      Draw(fonts_.small, kLabelX, s_.y + kSmallTextDrop, e.Label);
    }
    s_.y += 240;
    return true;
  }

  Leader MeasuredName(std::string_view first, NameLeader* measured) {
    Leader name = WithLeader(fonts_.text, first, kNameLeader, textDot_);
    if (measured != nullptr)
      *measured = NameLeader{static_cast<std::uint16_t>(name.text.size() - Bare(first).size()),
                             name.width};
    return name;
  }
  static Leader NameWith(std::string_view first, const NameLeader& kept) {
    static const std::string dots(ShortString::capacity(), '.');
    Leader name{ShortString(Bare(first)), kept.width};
    name.text += std::string_view(dots).substr(0, kept.dots);
    return name;
  }
  // What of a text a leader keeps before its dots.
  static std::string_view Bare(std::string_view text) {
    return text.substr(0, ShortString::capacity());
  }

  void NewPage() {
    ++s_.pageCounter;
    s_.y = kHeaderY;
    if (Drawing()) {
      Draw(fonts_.header, kLeftX, s_.y, Today.FormatDate(DateFormat));
      Draw(fonts_.header, kPageNumberX, s_.y, "Page " + std::to_string(s_.pageCounter));
    }
    s_.y += 400;
  }

  void LetterHeading(char c) {
    s_.y += 280;
    if (s_.y + kLetterNeeds > pageHeight_) NewPage();
    if (Drawing())
      Draw(fonts_.letter, kLetterX, s_.y, std::string("--- ") + UpCaseChar(c) + " ---");
    s_.y += 280;
    s_.letter = c;
  }

  void NameHeading(const ShortString& last) {
    s_.y += 240;
    if (s_.y + kNameNeeds > pageHeight_) NewPage();
    if (Drawing()) Draw(fonts_.name, kLeftX, s_.y, UpperStr(last));
    s_.y += 240;
    s_.lastName = last.view();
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

  // Appends dots until the text, in Font, is Width wide, or it can take no
  // more, or a dot makes it no wider (a font whose dots have no width).
  // Each dot widens the text by a dot's width (Dot: that of Font, measured
  // on first use), so the dots a leader needs are reckoned from it and the
  // reckoning put right by measuring: three measures in place of one a dot,
  // and the same text in the end.
  Leader WithLeader(TFontSpec& font, std::string_view text, int width, int& dot) {
    Use(font);
    constexpr std::size_t kRoom = ShortString::capacity();
    std::string dotted(Bare(text));
    const std::size_t bare = dotted.size(), room = kRoom - bare;
    dotted.append(room, '.');
    const auto withDots = [&](std::size_t dots) {
      return platform::GetTextExtent(dc_, std::string_view(dotted).substr(0, bare + dots)).cx;
    };
    const auto leader = [&](std::size_t dots, int extent) {
      return Leader{ShortString(std::string_view(dotted).substr(0, bare + dots)), extent};
    };
    const int bareWidth = withDots(0);
    if (room == 0) return leader(0, bareWidth);
    if (dot < 0) dot = platform::GetTextExtent(dc_, ".").cx;
    if (dot <= 0) return leader(1, withDots(1));
    // The fewest dots, one at least, that reach Width, or as many as fit.
    std::size_t dots = static_cast<std::size_t>(std::clamp<std::int64_t>(
        (std::int64_t{width} - bareWidth + dot - 1) / dot, 1, static_cast<std::int64_t>(room)));
    int extent = withDots(dots);
    if (extent >= width) {
      for (; dots > 1; --dots) {
        const int fewer = withDots(dots - 1);
        if (fewer < width) break;
        extent = fewer;
      }
    } else {
      while (dots < room && extent < width) extent = withDots(++dots);
    }
    return leader(dots, extent);
  }

  void Draw(TFontSpec& font, int x, int y, std::string_view text) {
    Use(font);
    platform::TextOut(dc_, x, -y, text);
  }

  // A font stays selected until another is needed: selecting one is far
  // dearer than the text drawn with it.
  void Use(TFontSpec& font) {
    if (selected_ == &font) return;
    if (selected_ != nullptr) selected_->Restore(dc_);
    font.Select(dc_);
    selected_ = &font;
  }

  const int page_;
  const HDC dc_;
  Fonts fonts_;
  const std::int32_t pageHeight_;
  LayoutState s_;
  TFontSpec* selected_ = nullptr;  // by Use; restored when the layout ends
  // The width of a dot in the text and the small font; -1: not measured.
  int textDot_ = -1;
  int smallDot_ = -1;
};

}  // namespace

void TPhoneBookList::Render(int page, HDC dc) {
  BeginWait();
  {
    const Device device = Device::Of(dc);
    const bool counting = page == 0;
    Layout layout(page, dc);
    auto from = entries_.begin();
    std::size_t index = 0;  // of From
    bool resumed = false;
    if (counting) {
      ForgetPageCount();
      nameLeaders_.resize(entries_.size());
    } else if (page > 0 && !pageStarts_.empty() && device == counted_) {
      // A page past the last begins where the last does: nothing is drawn,
      // as from the first entry.
      const std::size_t last = pageStarts_.size();
      const PageStart& start =
          pageStarts_[std::min(static_cast<std::size_t>(page), last) - 1];
      from = start.entry;
      index = start.index;
      layout.Resume(start.state);
      resumed = true;
    }
    for (auto at = from; at != entries_.end(); ++at, ++index) {
      const LayoutState before = layout.State();
      NameLeader* kept = counting || resumed ? &nameLeaders_[index] : nullptr;
      if (!layout.PrintEntry(**at, resumed ? kept : nullptr, counting ? kept : nullptr)) break;
      if (counting)
        while (pageStarts_.size() < static_cast<std::size_t>(layout.State().pageCounter))
          pageStarts_.push_back(PageStart{at, index, before});
    }
    pageCounter_ = layout.State().pageCounter;
    if (counting && pageCounter_ != 0) counted_ = device;
  }
  EndWait();
}
