// The real message box and beep, installed when the application starts
// unless something (a test) has installed its own.
//
// The box is drawn by the layer rather than by the toolkit's own message
// dialog, which shows no icon on this desktop and knows no keys but Alt
// with a letter: here the icon the flags ask for stands beside the text,
// and a button's letter alone presses it (Y, N, R, A, I), as the old boxes
// took them.
#include <vector>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "WindowRecord.h"
#include "platform/MessageBox.h"
#include "platform/internal/Injection.h"
#include "platform/internal/ModalHooks.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform::internal {
namespace {

struct BoxButton {
  int id;            // the box's answer
  const char* label;  // "&" before the letter that presses it
};

std::vector<BoxButton> ButtonsOf(unsigned flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
  }
}

// The icon's art id, which also names the picture for tests; empty for none.
wxArtID IconOf(unsigned flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: return wxART_ERROR;
    case MB_ICONQUESTION: return wxART_QUESTION;
    case MB_ICONEXCLAMATION: return wxART_WARNING;
    case MB_ICONASTERISK: return wxART_INFORMATION;
    default: return wxArtID();
  }
}

char LetterOf(const char* label) {
  for (const char* p = label; *p; ++p)
    if (p[0] == '&' && p[1]) return static_cast<char>(wxToupper(p[1]));
  return 0;
}

class BoxDialog : public wxDialog {
 public:
  BoxDialog(wxWindow* owner, const wxString& text, const wxString& caption, unsigned flags)
      : wxDialog(owner, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU,
                 "message-box"),
        buttons_(ButtonsOf(flags)) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const wxArtID icon = IconOf(flags);
    if (!icon.empty()) {
      const wxBitmap picture = wxArtProvider::GetBitmap(icon, wxART_MESSAGE_BOX);
      if (picture.IsOk()) {
        row->Add(new wxStaticBitmap(this, wxID_ANY, picture, wxDefaultPosition, wxDefaultSize, 0, icon), 0,
                 wxALIGN_TOP | wxRIGHT, 12);
      }
    }
    auto* message = new wxStaticText(this, wxID_ANY, wxString());
    message->SetLabelText(text);  // an "&" in the text is shown as it stands
    message->Wrap(FromDIP(420));
    row->Add(message, 1, wxALIGN_CENTER_VERTICAL);
    top->Add(row, 1, wxEXPAND | wxALL, 14);

    auto* bar = new wxBoxSizer(wxHORIZONTAL);
    std::size_t defaultIndex = 0;
    if (flags & MB_DEFBUTTON2) defaultIndex = 1;
    if (flags & MB_DEFBUTTON3) defaultIndex = 2;
    if (defaultIndex >= buttons_.size()) defaultIndex = 0;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      const BoxButton& b = buttons_[i];
      auto* button = new wxButton(this, wxID_ANY, b.label);
      button->SetMinSize(wxSize(FromDIP(80), -1));
      button->Bind(wxEVT_BUTTON, [this, id = b.id](wxCommandEvent&) { Answer(id); });
      bar->Add(button, 0, wxLEFT | wxRIGHT, 4);
      if (i == defaultIndex) {
        button->SetDefault();
        first_ = button;
      }
    }
    top->Add(bar, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(top);
    if (owner) CentreOnParent();
    else CentreOnScreen();

    Bind(wxEVT_CHAR_HOOK, &BoxDialog::OnKey, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
      if (const int id = EscapeAnswer()) Answer(id);
      else event.Veto();
    });
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) {
      if (first_) first_->SetFocus();
    });
  }

  // The answer; a box ended without one (by a test's hook) answers as
  // Escape would, else with its first button.
  int Result() const {
    if (answer_) return answer_;
    if (const int id = EscapeAnswer()) return id;
    return buttons_[0].id;
  }

 private:
  void Answer(int id) {
    answer_ = id;
    EndModal(wxID_OK);
  }

  // Escape and the window's close box cancel where there is a Cancel
  // button; a box with OK alone takes them as OK; otherwise they do nothing.
  int EscapeAnswer() const {
    for (const BoxButton& b : buttons_)
      if (b.id == IDCANCEL) return IDCANCEL;
    return buttons_.size() == 1 ? buttons_[0].id : 0;
  }

  void OnKey(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE) {
      if (const int id = EscapeAnswer()) Answer(id);
      return;
    }
    if (!event.ControlDown() && !event.MetaDown() && key > 0 && key < 128) {
      const char letter = static_cast<char>(wxToupper(key));
      for (const BoxButton& b : buttons_) {
        if (LetterOf(b.label) == letter) {
          Answer(b.id);
          return;
        }
      }
    }
    event.Skip();
  }

  std::vector<BoxButton> buttons_;
  wxButton* first_ = nullptr;
  int answer_ = 0;
};

int ShowToolkitBox(HWND owner, std::string_view text, std::string_view caption, unsigned flags) {
  BoxDialog box(wxGetTopLevelParent(ToolkitWindowOf(owner)), ToToolkit(text), ToToolkit(caption), flags);
  box.ShowModal();
  return box.Result();
}

// Through the native-dialog hook like every toolkit dialog, so that a test
// is told of a box it did not expect instead of waiting for a person.
int ToolkitMessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned flags) {
  NativeDialogRequest request{"message-box", std::string(caption), owner, {}};
  request.Fields["text"] = std::string(text);
  request.Fields["flags"] = std::to_string(flags);
  return RunNativeModal(request, [&](NativeDialogRequest&) { return ShowToolkitBox(owner, text, caption, flags); });
}

}  // namespace

void InstallToolkitMessageBox() {
  if (!MessageBoxProc) MessageBoxProc = ToolkitMessageBox;
  if (!MessageBeepProc) MessageBeepProc = [](unsigned) { wxBell(); };
}

}  // namespace platform::internal
