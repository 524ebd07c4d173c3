#include "platform/Resources.h"

#include <cctype>
#include <charconv>
#include <map>
#include <optional>

#include "platform/Cp1252.h"
#include "platform/Styles.h"
#include "platform/VirtualKeys.h"

namespace platform {
namespace {

struct Token {
  enum Kind { Word, Number, Text, Bar } kind;
  std::string text;
  long long number = 0;
};

const std::map<std::string, std::uint32_t>& StyleNames() {
  static const std::map<std::string, std::uint32_t> names = {
      {"WS_OVERLAPPED", WS_OVERLAPPED}, {"WS_POPUP", WS_POPUP}, {"WS_CHILD", WS_CHILD},
      {"WS_MINIMIZE", WS_MINIMIZE}, {"WS_VISIBLE", WS_VISIBLE}, {"WS_DISABLED", WS_DISABLED},
      {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS}, {"WS_CLIPCHILDREN", WS_CLIPCHILDREN},
      {"WS_MAXIMIZE", WS_MAXIMIZE}, {"WS_CAPTION", WS_CAPTION}, {"WS_BORDER", WS_BORDER},
      {"WS_DLGFRAME", WS_DLGFRAME}, {"WS_VSCROLL", WS_VSCROLL}, {"WS_HSCROLL", WS_HSCROLL},
      {"WS_SYSMENU", WS_SYSMENU}, {"WS_THICKFRAME", WS_THICKFRAME}, {"WS_GROUP", WS_GROUP},
      {"WS_TABSTOP", WS_TABSTOP}, {"WS_MINIMIZEBOX", WS_MINIMIZEBOX},
      {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},
      {"DS_ABSALIGN", DS_ABSALIGN}, {"DS_SYSMODAL", DS_SYSMODAL}, {"DS_SETFONT", DS_SETFONT},
      {"DS_MODALFRAME", DS_MODALFRAME},
      {"ES_LEFT", ES_LEFT}, {"ES_CENTER", ES_CENTER}, {"ES_RIGHT", ES_RIGHT},
      {"ES_MULTILINE", ES_MULTILINE}, {"ES_UPPERCASE", ES_UPPERCASE},
      {"ES_LOWERCASE", ES_LOWERCASE}, {"ES_PASSWORD", ES_PASSWORD},
      {"ES_AUTOVSCROLL", ES_AUTOVSCROLL}, {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
      {"ES_NOHIDESEL", ES_NOHIDESEL}, {"ES_OEMCONVERT", ES_OEMCONVERT},
      {"ES_READONLY", ES_READONLY}, {"ES_WANTRETURN", ES_WANTRETURN},
      {"BS_PUSHBUTTON", BS_PUSHBUTTON}, {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
      {"BS_CHECKBOX", BS_CHECKBOX}, {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
      {"BS_RADIOBUTTON", BS_RADIOBUTTON}, {"BS_3STATE", BS_3STATE},
      {"BS_AUTO3STATE", BS_AUTO3STATE}, {"BS_GROUPBOX", BS_GROUPBOX},
      {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON}, {"BS_LEFTTEXT", BS_LEFTTEXT},
      {"SS_LEFT", SS_LEFT}, {"SS_CENTER", SS_CENTER}, {"SS_RIGHT", SS_RIGHT},
      {"SS_ICON", SS_ICON}, {"SS_SIMPLE", SS_SIMPLE}, {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP},
      {"SS_NOPREFIX", SS_NOPREFIX},
      {"LBS_NOTIFY", LBS_NOTIFY}, {"LBS_SORT", LBS_SORT}, {"LBS_NOREDRAW", LBS_NOREDRAW},
      {"LBS_MULTIPLESEL", LBS_MULTIPLESEL}, {"LBS_HASSTRINGS", LBS_HASSTRINGS},
      {"LBS_USETABSTOPS", LBS_USETABSTOPS}, {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
      {"LBS_MULTICOLUMN", LBS_MULTICOLUMN}, {"LBS_WANTKEYBOARDINPUT", LBS_WANTKEYBOARDINPUT},
      {"LBS_STANDARD", LBS_STANDARD},
      {"CBS_SIMPLE", CBS_SIMPLE}, {"CBS_DROPDOWN", CBS_DROPDOWN},
      {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST}, {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL},
      {"CBS_SORT", CBS_SORT}, {"CBS_HASSTRINGS", CBS_HASSTRINGS},
      {"SBS_HORZ", SBS_HORZ}, {"SBS_VERT", SBS_VERT},
      {"BSS_GROUP", BSS_GROUP}, {"BSS_HDIP", BSS_HDIP}, {"BSS_VDIP", BSS_VDIP},
      {"BSS_HBUMP", BSS_HBUMP}, {"BSS_VBUMP", BSS_VBUMP}, {"BSS_CAPTION", BSS_CAPTION},
      {"CW_USEDEFAULT", static_cast<std::uint32_t>(CW_USEDEFAULT)},
  };
  return names;
}

const std::map<std::string, int>& KeyNames() {
  static const std::map<std::string, int> names = {
      {"VK_BACK", VK_BACK}, {"VK_TAB", VK_TAB}, {"VK_RETURN", VK_RETURN},
      {"VK_ESCAPE", VK_ESCAPE}, {"VK_SPACE", VK_SPACE}, {"VK_PRIOR", VK_PRIOR},
      {"VK_NEXT", VK_NEXT}, {"VK_END", VK_END}, {"VK_HOME", VK_HOME}, {"VK_LEFT", VK_LEFT},
      {"VK_UP", VK_UP}, {"VK_RIGHT", VK_RIGHT}, {"VK_DOWN", VK_DOWN},
      {"VK_INSERT", VK_INSERT}, {"VK_DELETE", VK_DELETE}, {"VK_F1", VK_F1},
      {"VK_F2", VK_F2}, {"VK_F3", VK_F3}, {"VK_F4", VK_F4}, {"VK_F5", VK_F5},
      {"VK_F6", VK_F6}, {"VK_F7", VK_F7}, {"VK_F8", VK_F8}, {"VK_F9", VK_F9},
      {"VK_F10", VK_F10}, {"VK_F11", VK_F11}, {"VK_F12", VK_F12},
  };
  return names;
}

class Parser {
 public:
  Parser(std::string_view text, std::string_view origin) : text_(text), origin_(origin) {}

  std::string Run(TResourceSet& out) {
    while (NextLine()) {
      if (tokens_.empty()) continue;
      const std::string head = Word(0);
      if (head == "dialog") {
        if (!ParseDialog(out)) return error_;
      } else if (head == "menu") {
        if (!ParseMenu(out)) return error_;
      } else if (head == "accelerators") {
        if (!ParseAccelerators(out)) return error_;
      } else if (head == "icon") {
        if (!ParseIcon(out)) return error_;
      } else {
        return Fail("expected dialog, menu, accelerators or icon");
      }
    }
    return error_;
  }

 private:
  bool NextLine() {
    tokens_.clear();
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    ++line_;
    badToken_.clear();
    rawText_.clear();
    Tokenize(line);
    return true;
  }

  void Tokenize(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size()) {
      char c = line[i];
      if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
      if (c == '#') break;
      if (c == '|') { tokens_.push_back({Token::Bar, "|"}); ++i; continue; }
      if (c == '"') {
        std::string value;
        ++i;
        bool closed = false;
        while (i < line.size()) {
          char d = line[i++];
          if (d == '"') { closed = true; break; }
          if (d == '\\' && i < line.size()) {
            char e = line[i++];
            switch (e) {
              case 'n': value += "\r\n"; break;
              case 't': value += '\t'; break;
              default: value += e; break;
            }
          } else {
            value += d;
          }
        }
        if (!closed) badToken_ = "unterminated text";
        rawText_.push_back(value);
        tokens_.push_back({Token::Text, Utf8ToCp1252(value)});
        continue;
      }
      std::size_t start = i;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '|' &&
             line[i] != '"' && line[i] != '#')
        ++i;
      std::string word(line.substr(start, i - start));
      long long number = 0;
      if (ParseNumber(word, number)) {
        tokens_.push_back({Token::Number, word, number});
      } else {
        tokens_.push_back({Token::Word, word});
      }
    }
  }

  static bool ParseNumber(const std::string& word, long long& out) {
    if (word.empty()) return false;
    std::string_view digits = word;
    bool negative = false;
    if (digits[0] == '-') { negative = true; digits.remove_prefix(1); }
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
      base = 16;
      digits.remove_prefix(2);
    }
    if (digits.empty()) return false;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return false;
    out = negative ? -value : value;
    return true;
  }

  std::string Fail(std::string_view message) {
    if (error_.empty()) error_ = std::string(origin_) + ":" + std::to_string(line_) + ": " + std::string(message);
    return error_;
  }

  std::string Word(std::size_t i) const {
    return i < tokens_.size() && tokens_[i].kind == Token::Word ? tokens_[i].text : std::string();
  }

  std::optional<long long> Number(std::size_t i) {
    if (i < tokens_.size() && tokens_[i].kind == Token::Number) return tokens_[i].number;
    if (i < tokens_.size() && tokens_[i].kind == Token::Word) {
      auto it = StyleNames().find(tokens_[i].text);
      if (it != StyleNames().end()) return static_cast<std::int32_t>(it->second);
    }
    Fail("expected a number");
    return std::nullopt;
  }

  std::optional<std::string> Text(std::size_t i) {
    if (i < tokens_.size() && tokens_[i].kind == Token::Text) return tokens_[i].text;
    Fail("expected a quoted text");
    return std::nullopt;
  }

  // A name or number naming a resource or a class.
  std::optional<std::string> Name(std::size_t i) {
    if (i < tokens_.size()) return tokens_[i].text;
    Fail("expected a name");
    return std::nullopt;
  }

  // Style names and numbers from token i on, joined by "|" or blanks.
  std::optional<std::uint32_t> Styles(std::size_t i) {
    std::uint32_t style = 0;
    for (; i < tokens_.size(); ++i) {
      const Token& t = tokens_[i];
      if (t.kind == Token::Bar) continue;
      if (t.kind == Token::Number) { style |= static_cast<std::uint32_t>(t.number); continue; }
      auto it = StyleNames().find(t.text);
      if (t.kind != Token::Word || it == StyleNames().end()) {
        Fail("unknown style '" + t.text + "'");
        return std::nullopt;
      }
      style |= it->second;
    }
    return style;
  }

  bool CheckLine() {
    if (!badToken_.empty()) {
      Fail(badToken_);
      return false;
    }
    return true;
  }

  bool ParseDialog(TResourceSet& out) {
    TDialogTemplate dialog;
    auto name = Name(1);
    if (!name) return false;
    dialog.Name = *name;
    while (NextLine()) {
      if (!CheckLine()) return false;
      if (tokens_.empty()) continue;
      std::string key = Word(0);
      if (key == "end") {
        out.Dialogs.push_back(std::move(dialog));
        return true;
      }
      if (key == "caption") {
        auto t = Text(1);
        if (!t) return false;
        dialog.Caption = *t;
      } else if (key == "class") {
        auto t = Name(1);
        if (!t) return false;
        dialog.ClassName = *t;
      } else if (key == "menu") {
        auto t = Name(1);
        if (!t) return false;
        dialog.MenuName = *t;
      } else if (key == "icon") {
        auto n = Number(1);
        if (!n) return false;
        dialog.IconId = static_cast<int>(*n);
      } else if (key == "position") {
        auto x = Number(1), y = Number(2);
        if (!x || !y) return false;
        dialog.X = static_cast<int>(*x);
        dialog.Y = static_cast<int>(*y);
      } else if (key == "size") {
        auto cx = Number(1), cy = Number(2);
        if (!cx || !cy) return false;
        dialog.Cx = static_cast<int>(*cx);
        dialog.Cy = static_cast<int>(*cy);
      } else if (key == "font") {
        auto points = Number(1);
        auto face = Text(2);
        if (!points || !face) return false;
        dialog.FontPoints = static_cast<int>(*points);
        dialog.FontFace = *face;
      } else if (key == "style") {
        auto s = Styles(1);
        if (!s) return false;
        dialog.Style = *s;
      } else if (key == "control") {
        // control CLASS ID "TEXT" X Y CX CY STYLE...
        TControlTemplate control;
        auto cls = Name(1);
        auto id = Number(2);
        auto text = Text(3);
        if (!cls || !id || !text) return false;
        auto x = Number(4), y = Number(5), cx = Number(6), cy = Number(7);
        if (!x || !y || !cx || !cy) return false;
        auto s = Styles(8);
        if (!s) return false;
        control.ClassName = *cls;
        control.Id = static_cast<int>(*id);
        control.Text = *text;
        control.X = static_cast<int>(*x);
        control.Y = static_cast<int>(*y);
        control.Cx = static_cast<int>(*cx);
        control.Cy = static_cast<int>(*cy);
        control.Style = *s;
        dialog.Controls.push_back(std::move(control));
      } else {
        Fail("unknown dialog line '" + key + "'");
        return false;
      }
    }
    Fail("dialog without end");
    return false;
  }

  bool ParseMenuItems(std::vector<TMenuItemTemplate>& items) {
    while (NextLine()) {
      if (!CheckLine()) return false;
      if (tokens_.empty()) continue;
      std::string key = Word(0);
      if (key == "end") return true;
      TMenuItemTemplate item;
      std::size_t flagsFrom = 0;
      if (key == "separator") {
        item.Flags = MF_SEPARATOR;
        items.push_back(std::move(item));
        continue;
      }
      if (key == "popup") {
        auto t = Text(1);
        if (!t) return false;
        item.Text = *t;
        item.Flags = MF_POPUP;
        flagsFrom = 2;
      } else if (key == "item") {
        auto t = Text(1);
        auto id = Number(2);
        if (!t || !id) return false;
        item.Text = *t;
        item.Id = static_cast<int>(*id);
        flagsFrom = 3;
      } else {
        Fail("expected item, popup, separator or end");
        return false;
      }
      for (std::size_t i = flagsFrom; i < tokens_.size(); ++i) {
        std::string flag = tokens_[i].text;
        if (flag == "grayed") item.Flags |= MF_GRAYED;
        else if (flag == "disabled") item.Flags |= MF_DISABLED;
        else if (flag == "checked") item.Flags |= MF_CHECKED;
        else {
          Fail("unknown menu flag '" + flag + "'");
          return false;
        }
      }
      if (item.Flags & MF_POPUP) {
        if (!ParseMenuItems(item.Items)) return false;
      }
      items.push_back(std::move(item));
    }
    Fail("menu without end");
    return false;
  }

  bool ParseMenu(TResourceSet& out) {
    TMenuTemplate menu;
    auto name = Name(1);
    if (!name) return false;
    menu.Name = *name;
    if (!ParseMenuItems(menu.Items)) return false;
    out.Menus.push_back(std::move(menu));
    return true;
  }

  bool ParseAccelerators(TResourceSet& out) {
    TAcceleratorTemplate table;
    auto name = Name(1);
    if (!name) return false;
    table.Name = *name;
    while (NextLine()) {
      if (!CheckLine()) return false;
      if (tokens_.empty()) continue;
      if (Word(0) == "end") {
        out.Accelerators.push_back(std::move(table));
        return true;
      }
      // KEY COMMAND [ctrl] [shift] [alt]; KEY is a VK_ name or a quoted letter.
      TAcceleratorEntry entry;
      const Token& key = tokens_[0];
      if (key.kind == Token::Text && key.text.size() == 1) {
        entry.Key = std::toupper(static_cast<unsigned char>(key.text[0]));
      } else if (key.kind == Token::Word && KeyNames().count(key.text)) {
        entry.Key = KeyNames().at(key.text);
      } else if (key.kind == Token::Number) {
        entry.Key = static_cast<int>(key.number);
      } else {
        Fail("unknown key '" + key.text + "'");
        return false;
      }
      auto command = Number(1);
      if (!command) return false;
      entry.Command = static_cast<int>(*command);
      for (std::size_t i = 2; i < tokens_.size(); ++i) {
        const std::string& m = tokens_[i].text;
        if (m == "ctrl") entry.Control = true;
        else if (m == "shift") entry.Shift = true;
        else if (m == "alt") entry.Alt = true;
        else {
          Fail("unknown modifier '" + m + "'");
          return false;
        }
      }
      table.Entries.push_back(entry);
    }
    Fail("accelerators without end");
    return false;
  }

  bool ParseIcon(TResourceSet& out) {
    TIconTemplate icon;
    auto name = Name(1);
    if (!name) return false;
    icon.Name = *name;
    while (NextLine()) {
      if (!CheckLine()) return false;
      if (tokens_.empty()) continue;
      if (Word(0) == "end") {
        if (icon.Xpm.empty()) {
          Fail("icon without picture");
          return false;
        }
        out.Icons.push_back(std::move(icon));
        return true;
      }
      // XPM lines stay as written: the picture's characters are not text.
      if (tokens_[0].kind != Token::Text || tokens_.size() != 1) {
        Fail("expected a quoted line of the picture");
        return false;
      }
      icon.Xpm.push_back(rawText_.front());
    }
    Fail("icon without end");
    return false;
  }

  std::string_view text_;
  std::string_view origin_;
  std::size_t pos_ = 0;
  int line_ = 0;
  std::vector<Token> tokens_;
  std::vector<std::string> rawText_;
  std::string badToken_;
  std::string error_;
};

}  // namespace

std::string ParseResources(std::string_view text, std::string_view origin, TResourceSet& out) {
  Parser parser(text, origin);
  return parser.Run(out);
}

}  // namespace platform
