/*
 * Gives GUI tests their hands and eyes: input goes to windows through the internal injection
 * layer, and list items, text, clipboard and message boxes are read back as plain values. Modal
 * windows are answered from callbacks, since opening one blocks the code that opened it.
 * ModalScript answers them from an ordered list of expectations, RealMessageBoxes lets the
 * toolkit's own box appear and hands a view of it to the test, and FailUnexpectedModals installs
 * the fallback that fails the test. These three share the process-wide hooks and handler slots, so
 * whichever was set up last is in force, and destructors reset slots instead of restoring earlier
 * values.
 */
#include "platform/GuiHarness.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textentry.h>

#include "platform/ControlMessages.h"
#include "platform/Cp1252.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"
#include "platform/internal/Injection.h"
#include "platform/internal/ToolkitWindow.h"
#include "ToolkitDialogs.h"

namespace platform::testing {

void PumpMessages() { internal::Pump(); }
void PressKey(HWND w, int vk, unsigned m) { internal::InjectKey(w, vk, m); }
void KeyDown(HWND w, int vk, unsigned m) { internal::InjectKeyDown(w, vk, m); }
void KeyUp(HWND w, int vk, unsigned m) { internal::InjectKeyUp(w, vk, m); }
void TypeText(HWND w, std::string_view text) { internal::InjectText(w, text); }
bool FocusNatively(HWND window) { return internal::FocusNatively(window); }
void PressKeyNatively(int vk, unsigned m) { internal::PressKeyNatively(vk, m); }
void Click(HWND control) { internal::InjectClick(control); }
void ClickListItem(HWND list, int index, bool doubleClick) { internal::InjectListClick(list, index, doubleClick); }
void SelectComboItem(HWND combo, int index) { internal::InjectComboSelect(combo, index); }
void Scroll(HWND bar, int code, int position) { internal::InjectScroll(bar, code, position); }
void MenuF1(HWND frame, int command) { internal::InjectMenuF1(frame, command); }
void ChooseMenuItem(HWND frame, int command) { internal::InjectMenuCommand(frame, command); }
void RequestClose(HWND window) { internal::InjectClose(window); }
void MoveMouse(HWND window) { internal::InjectMouseMove(window); }
void SetKeyDown(int vk, bool down) { internal::SetKeyState(vk, down); }
bool RenderToPng(HWND window, const std::string& path) { return internal::RenderToPng(window, path); }
bool RenderHelpViewerToPng(const std::string& path) { return internal::RenderHelpViewerToPng(path); }
bool RenderScreenToPng(const std::string& path) { return internal::RenderScreenToPng(path); }

// Takes the first toplevel that is a GtkDialog and mapped, so one created but not yet on display
// is passed over. A null typeName accepts any dialog class; otherwise the GObject type name must
// be equal, not merely a base class.
GtkWindow* ShownToolkitDialog(const char* typeName) {
  GtkWindow* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w != nullptr && !found; w = w->next) {
    if (GTK_IS_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data)) &&
        (typeName == nullptr || g_strcmp0(G_OBJECT_TYPE_NAME(w->data), typeName) == 0))
      found = GTK_WINDOW(w->data);
  }
  // The caller owns the list but not the windows in it, so only the list is freed and the result
  // stays borrowed.
  g_list_free(windows);
  return found;
}

// The timer keeps a raw pointer to this object, which must therefore stay at its address until the
// timer has fired for the last time or the destructor has removed it.
WhenToolkitDialogShows::WhenToolkitDialogShows(std::function<void()> act) : act_(std::move(act)) {
  source_ = g_timeout_add(50, &WhenToolkitDialogShows::Poll, this);
}

WhenToolkitDialogShows::~WhenToolkitDialogShows() {
  if (source_ != 0) g_source_remove(source_);
}

// Runs every 50 ms on the toolkit's main loop. The rounds count only while a dialog is up but not
// active; counted from zero, 39 rounds ask for the focus and the 40th acts without it, after about
// two seconds.
int WhenToolkitDialogShows::Poll(void* data) {
  auto* self = static_cast<WhenToolkitDialogShows*>(data);
  GtkWindow* dialog = ShownToolkitDialog();
  if (dialog == nullptr) return G_SOURCE_CONTINUE;
  // A window manager gives a new dialog the focus; without one, the
  // dialog asks for it. Its keys come only once the server has given it.
  if (!gtk_window_is_active(dialog) && ++self->rounds_ < 40) {
    gtk_window_present(dialog);
    return G_SOURCE_CONTINUE;
  }
  // Cleared before the act because returning G_SOURCE_REMOVE ends the timer: the destructor must
  // not remove an id that is already gone.
  self->source_ = 0;
  self->ran_ = true;
  self->act_();
  return G_SOURCE_REMOVE;
}

void UseOnlyTheFilePrinter() {
  // GTK reads this setting when a print dialog loads its printers, so it has to be set before the
  // dialog is made.
  g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
}

HelpRecorder::HelpRecorder() {
  WinHelpProc = [this](HWND, std::string_view, unsigned command, std::uintptr_t data) {
    // For HELP_COMMAND the data is the address of a null-terminated macro string, so it is
    // recorded as text; for other commands it is recorded as the bare number.
    if (command == HELP_COMMAND) Calls.push_back({command, 0, reinterpret_cast<const char*>(data)});
    else Calls.push_back({command, data, {}});
    return true;
  };
}

HelpRecorder::~HelpRecorder() { WinHelpProc = nullptr; }

namespace {

// One reader serves both control types because their messages differ only in number. A count of
// -1, the error answer, runs the loop zero times and gives an empty list.
std::vector<std::string> ReadItems(HWND control, unsigned getCount, unsigned getTextLen, unsigned getText) {
  std::vector<std::string> items;
  const auto count = static_cast<int>(SendMessage(control, getCount, 0, 0));
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<WPARAM>(i);
    // One more than the reported length leaves room for the terminator the control writes: "abc"
    // reports 3, gets 4 bytes, and is cut back to 3 at the first null.
    std::string text(static_cast<std::size_t>(SendMessage(control, getTextLen, index, 0)) + 1, '\0');
    SendMessage(control, getText, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.find('\0'));
    items.push_back(std::move(text));
  }
  return items;
}

}  // namespace

std::vector<std::string> ListBoxItems(HWND list) { return ReadItems(list, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT); }
std::vector<std::string> ComboBoxItems(HWND combo) {
  return ReadItems(combo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

int NaturalHeight(HWND control) {
  wxWindow* window = internal::ToolkitWindowOf(control);
  if (!window) return 0;
  // The toolkit caches the best size; without dropping it, a height from before a font or text
  // change could come back.
  window->InvalidateBestSize();
  return window->GetBestSize().GetHeight();
}

// Waiting for the text runs the main loop, so other events may be handled during the call. Line
// ends come back in the Windows form: "a\nb" is returned as the four characters a, CR, LF, b. No
// text on the clipboard gives an empty string.
std::string ClipboardText() {
  gchar* utf8 = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
  if (utf8 == nullptr) return {};
  std::string text;
  for (char c : Utf8ToCp1252(utf8)) {
    if (c == '\n') text += '\r';
    text += c;
  }
  g_free(utf8);
  return text;
}

void SetClipboardText(std::string_view text) { SetClipboardUtf8(Cp1252ToUtf8(text)); }

void SetClipboardUtf8(std::string_view utf8) {
  // The length is passed along, so the view need not be null-terminated.
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), utf8.data(), static_cast<gint>(utf8.size()));
  internal::Pump();
}

std::string ShownTextUtf8(HWND control) {
  // wxTextEntryBase is not a window class, so this is a cast across the object's bases; it gives
  // null for a missing window as well as for a control without a text entry, and both read as
  // empty.
  auto* field = dynamic_cast<wxTextEntryBase*>(internal::ToolkitWindowOf(control));
  return field ? field->GetValue().utf8_string() : std::string();
}

// A configured directory of /tmp/run gives /tmp/run/png. The directory is created on demand, one
// that exists is left as it is, and a failure to create it throws.
std::string OutputDir() {
  const char* configured = std::getenv("DIALVEX_CONFIG_DIR");
  std::filesystem::path dir = configured ? configured : std::filesystem::temp_directory_path().string();
  dir /= "png";
  std::filesystem::create_directories(dir);
  return dir.string();
}

enum Kind { kDialog, kBox, kNative };

namespace {

// The act of the live RealMessageBoxes, and the box it is shown.
std::function<void(const ShownBox&)>* gRealBoxAct = nullptr;
// Set when a layer box enters its modal loop and cleared when it leaves, so it is non-null only
// while there is a box to render or press.
wxDialog* gShownBox = nullptr;

bool IsLayerBox(const wxDialog* dialog) { return dialog->GetName() == "message-box"; }

// Buttons are listed in child order, and Focused stays unset unless one of them has the focus. An
// icon named wxART_WARNING is reported as "warning"; a bitmap one pixel wide or less counts as not
// shown.
ShownBox ViewOf(wxDialog* box) {
  ShownBox view;
  view.Caption = Utf8ToCp1252(box->GetTitle().utf8_string());
  const wxWindow* focus = wxWindow::FindFocus();
  for (wxWindow* child : box->GetChildren()) {
    if (auto* picture = dynamic_cast<wxStaticBitmap*>(child)) {
      std::string name = picture->GetName().utf8_string();
      if (name.rfind("wxART_", 0) == 0) name.erase(0, 6);
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      view.Icon = name;
      const wxBitmap bitmap = picture->GetBitmap();
      view.IconShown = bitmap.IsOk() && bitmap.GetWidth() > 1 && picture->IsShown();
    } else if (auto* button = dynamic_cast<wxButton*>(child)) {
      // The raw label, with any mnemonic mark, is the form ShownBoxPress compares, so an entry of
      // Buttons can be passed to it unchanged.
      view.Buttons.push_back(Utf8ToCp1252(button->GetLabel().utf8_string()));
      if (focus == button) view.Focused = view.Buttons.back();
    } else if (auto* text = dynamic_cast<wxStaticText*>(child)) {
      view.Text = Utf8ToCp1252(text->GetLabelText().utf8_string());
      for (char& c : view.Text)
        if (c == '\n') c = ' ';  // where the box wrapped it
    }
  }
  return view;
}

class RealBoxHook : public wxModalDialogHook {
 protected:
  // Called before the box is on display; wxID_NONE lets it open normally.
  int Enter(wxDialog* dialog) override {
    if (!gRealBoxAct || !IsLayerBox(dialog)) return wxID_NONE;
    gShownBox = dialog;
    // Deferred so that it runs inside the box's own modal loop, once the box exists on screen;
    // called directly, the act would find nothing to look at or press.
    dialog->CallAfter([dialog] {
      internal::Settle();
      (*gRealBoxAct)(ViewOf(dialog));
      // The act is expected to close the box. If it did not, the test fails and the box is
      // cancelled, as the code that opened it would otherwise wait forever.
      if (dialog->IsModal()) {
        ADD_FAILURE() << "the message box \"" << dialog->GetTitle().utf8_string() << "\" was left open";
        dialog->EndModal(wxID_CANCEL);
      }
    });
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    if (dialog == gShownBox) gShownBox = nullptr;
  }
};

}  // namespace

RealMessageBoxes::RealMessageBoxes(std::function<void(const ShownBox&)> act) {
  static RealBoxHook* hook = nullptr;
  // Registered once and kept for the rest of the process; with no act set, the hook lets dialogs
  // pass untouched.
  if (!hook) {
    hook = new RealBoxHook;
    hook->Register();
  }
  // One instance at a time: the act lives in a single global, which the destructor deletes.
  gRealBoxAct = new std::function<void(const ShownBox&)>(std::move(act));
  // From here on boxes and native dialogs no longer reach a ModalScript that is still alive.
  internal::SetNativeDialogHook(nullptr);
  MessageBoxProc = nullptr;
  MessageBeepProc = nullptr;
  internal::InstallToolkitMessageBox();
}

RealMessageBoxes::~RealMessageBoxes() {
  delete gRealBoxAct;
  gRealBoxAct = nullptr;
  MessageBoxProc = nullptr;
  MessageBeepProc = nullptr;
}

bool RenderShownBoxToPng(const std::string& path) {
  return gShownBox && internal::RenderToolkitWindowToPng(gShownBox, path);
}

void ShownBoxPress(const std::string& label) {
  if (!gShownBox) return;
  for (wxWindow* child : gShownBox->GetChildren()) {
    auto* button = dynamic_cast<wxButton*>(child);
    if (!button || Utf8ToCp1252(button->GetLabel().utf8_string()) != label) continue;
    // The event goes straight to the button's handlers, without pointer or focus, and is handled
    // before ProcessEvent returns. The loop is left right after, since the handler may have closed
    // the box.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return;
  }
  ADD_FAILURE() << "the message box has no button \"" << label << "\"";
}

// The toolkit's message box that nothing answered: the last resort, after
// any hook a test registers. (Tests drive the toolkit's print, file and
// font dialogs themselves when no script answers them.)
class UnexpectedToolkitDialog : public wxModalDialogHook {
 protected:
  // Returning wxID_CANCEL makes ShowModal return at once without showing anything. Hooks run last
  // registered first, and a RealBoxHook that answers wxID_NONE passes the box on to this one,
  // which must then let it through while an act is set.
  int Enter(wxDialog* dialog) override {
    if (!dynamic_cast<wxMessageDialogBase*>(dialog) && !IsLayerBox(dialog)) return wxID_NONE;
    if (IsLayerBox(dialog) && gRealBoxAct) return wxID_NONE;
    ADD_FAILURE() << "unexpected toolkit dialog \"" << dialog->GetTitle().utf8_str().data() << "\" (no script)";
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

// Safe to repeat: the toolkit hook is registered only the first time, while the dialog and native
// hooks are set again on each call, which is how ~ModalScript puts the fallback back.
void FailUnexpectedModals() {
  static UnexpectedToolkitDialog* lastResort = nullptr;
  if (!lastResort) {
    lastResort = new UnexpectedToolkitDialog;
    lastResort->Register();
  }
  internal::SetModalDialogHook([](HWND dialog) {
    ADD_FAILURE() << "unexpected dialog \"" << GetWindowText(dialog) << "\" (no script)";
  });
  internal::SetNativeDialogHook(nullptr);
}

// Which members count depends on kind: a dialog uses dialog, a message box uses answer, a native
// dialog uses native. The match is the whole caption for a dialog (empty accepts any), a part of
// the text for a box, and the exact kind for a native dialog.
struct ModalScript::Expectation {
  int kind;
  std::string match;
  std::function<void(HWND)> dialog;
  int answer = 0;
  std::function<int(internal::NativeDialogRequest&)> native;
};

namespace {
const char* KindName(int kind) { return kind == kDialog ? "dialog" : kind == kBox ? "message box" : "native dialog"; }
}  // namespace

// The handlers capture this, so the script must stay at its address while it lives.
ModalScript::ModalScript() : expectations_(new std::vector<Expectation>) {
  internal::SetModalDialogHook([this](HWND dialog) {
    const std::string caption = GetWindowText(dialog);
    Expectation* e = Take(kDialog, caption);
    if (!e) return;  // the layer cancels it
    if (!e->match.empty() && e->match != caption) {
      ADD_FAILURE() << "dialog \"" << caption << "\" opened where \"" << e->match << "\" was expected";
      return;
    }
    e->dialog(dialog);
  });
  MessageBoxProc = [this](HWND owner, std::string_view text, std::string_view caption, unsigned flags) {
    // Recorded before the script is consulted, so unexpected boxes are in the list too.
    boxes_.push_back({owner, std::string(text), std::string(caption), flags});
    Expectation* e = Take(kBox, std::string(text));
    if (!e) return IDCANCEL;
    // Unlike a dialog or native dialog that does not match, a box with the wrong text still gets
    // the scripted answer after the failure is noted.
    if (std::string(text).find(e->match) == std::string::npos) {
      ADD_FAILURE() << "message box \"" << text << "\" where one containing \"" << e->match << "\" was expected";
    }
    return e->answer;
  };
  MessageBeepProc = [this](unsigned type) { beeps_.push_back(type); };
  internal::SetNativeDialogHook([this](internal::NativeDialogRequest& request) {
    Expectation* e = Take(kNative, request.Kind);
    if (!e) return IDCANCEL;
    if (e->match != request.Kind) {
      ADD_FAILURE() << "native " << request.Kind << " dialog where " << e->match << " was expected";
      return IDCANCEL;
    }
    return e->native(request);
  });
}

ModalScript::~ModalScript() {
  // Replaces the two hooks that capture this object before its expectations are freed.
  FailUnexpectedModals();
  MessageBoxProc = nullptr;
  MessageBeepProc = nullptr;
  // What lies from next_ on was never taken: with three expectations and next_ at 1, the second
  // and third are each reported.
  for (std::size_t i = next_; i < expectations_->size(); ++i) {
    const Expectation& e = (*expectations_)[i];
    ADD_FAILURE() << "expected " << KindName(e.kind) << " \"" << e.match << "\" never opened";
  }
  delete expectations_;
}

// Hands out expectations strictly in the order they were added. The pointer leads into the vector,
// so an act must not add expectations to its own script while it runs: growth could move the one
// in use.
ModalScript::Expectation* ModalScript::Take(int kind, const std::string& what) {
  if (next_ >= expectations_->size()) {
    ADD_FAILURE() << "unexpected " << KindName(kind) << " \"" << what << "\"";
    return nullptr;
  }
  Expectation* e = &(*expectations_)[next_];
  // A wrong kind does not use up the expectation. If a dialog and then a box are expected and a
  // box comes first, that box fails, next_ stays at 0, and the dialog can still be met.
  if (e->kind != kind) {
    ADD_FAILURE() << "unexpected " << KindName(kind) << " \"" << what << "\" where " << KindName(e->kind) << " \""
                  << e->match << "\" was expected";
    return nullptr;
  }
  // Advanced before the caller compares the match and runs the act, so a window opened from within
  // the act meets the next expectation.
  ++next_;
  return e;
}

ModalScript& ModalScript::OnDialog(std::string caption, std::function<void(HWND)> act) {
  expectations_->push_back({kDialog, std::move(caption), std::move(act), 0, nullptr});
  return *this;
}

ModalScript& ModalScript::OnMessageBox(std::string textPart, int answer) {
  expectations_->push_back({kBox, std::move(textPart), nullptr, answer, nullptr});
  return *this;
}

ModalScript& ModalScript::OnNative(std::string kind, std::function<int(internal::NativeDialogRequest&)> act) {
  expectations_->push_back({kNative, std::move(kind), nullptr, 0, std::move(act)});
  return *this;
}

// Also true for an empty script, and for expectations taken by a window whose caption or text did
// not match.
bool ModalScript::AllMet() const { return next_ == expectations_->size(); }

}  // namespace platform::testing
