/*
 * Builds toolkit widgets from dialog control templates and ties each to a window record. The class
 * name, compared without regard to case, picks a maker; the style bits then choose the widget and
 * its flags. The record is filled from the template before events are bound, because the handlers
 * and the scroll-bar setup read it. Separate fitting steps later adapt fonts, pictures and heights
 * to the space the template gave.
 */
#include "ToolkitControls.h"

#include <gtk/gtk.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ListBoxWidget.h"
#include "platform/MessageBox.h"
#include "platform/Styles.h"

namespace platform::internal {
namespace {

constexpr int kHelpId = 998;

// Keyboard focus follows the template's tab stops, as the old dialog
// keyboard did.
template <class Base>
class TabStopControl : public Base {
 public:
  using Base::Base;
  // A control with no record yet falls back to the toolkit's own answer. Only keyboard focus is
  // affected here.
  bool AcceptsFocusFromKeyboard() const override {
    WindowRecord* record = RecordOf(this);
    if (record && !(record->style & WS_TABSTOP)) return false;
    return Base::AcceptsFocusFromKeyboard();
  }
};

// Changes only A to Z, so the result does not depend on the locale and other bytes pass unchanged.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The template's own text wins; a standard caption is used only when that text is empty.
wxString ButtonLabel(const TControlTemplate& c) {
  if (!c.Text.empty()) return ToToolkit(c.Text);
  switch (c.Id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDYES: return "&Yes";
    case IDNO: return "&No";
    case kHelpId: return "&Help";
    default: return wxString();
  }
}

// An id without a stock picture yields an invalid bitmap, which FitButton tests with IsOk.
wxBitmap StockIcon(int id) {
  wxArtID art;
  switch (id) {
    case IDOK: case IDYES: art = wxART_TICK_MARK; break;
    case IDCANCEL: case IDNO: art = wxART_CROSS_MARK; break;
    case kHelpId: art = wxART_HELP; break;
    default: return wxBitmap();
  }
  return wxArtProvider::GetBitmap(art, wxART_BUTTON);
}

// Reports the kind through the reference as well as returning the widget. For custom classes the
// class name decides, and the style's type bits are not read as button types: a borbtn always
// becomes a push button. A radio button returns null with its kind set, so the caller must look at
// the kind before treating null as failure.
wxWindow* MakeButton(wxWindow* parent, const TControlTemplate& c, const wxRect& r, WindowKind& kind,
                     bool custom) {
  const std::uint32_t type = c.Style & BS_TYPEMASK;
  const std::string cls = Lower(c.ClassName);
  if (cls == "borcheck" || (!custom && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX ||
                                          type == BS_3STATE || type == BS_AUTO3STATE))) {
    kind = WindowKind::CheckBox;
    long flags = (type == BS_3STATE || type == BS_AUTO3STATE) ? wxCHK_3STATE : wxCHK_2STATE;
    // Aligning the control right puts the text to the left of the box.
    if (c.Style & BS_LEFTTEXT) flags |= wxALIGN_RIGHT;
    return new TabStopControl<wxCheckBox>(parent, wxID_ANY, ToToolkit(c.Text), r.GetPosition(), r.GetSize(), flags);
  }
  if (cls == "borradio" || (!custom && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON))) {
    kind = WindowKind::RadioButton;
    return nullptr;  // made by the caller, which knows the group
  }
  if (!custom && type == BS_GROUPBOX) {
    kind = WindowKind::GroupBox;
    return new wxStaticBox(parent, wxID_ANY, ToToolkit(c.Text), r.GetPosition(), r.GetSize());
  }
  kind = WindowKind::Button;
  // The exact-fit flag lifts the toolkit's usual minimum button size, so small template buttons
  // can keep their size.
  return new TabStopControl<wxButton>(parent, wxID_ANY, ButtonLabel(c), r.GetPosition(), r.GetSize(),
                                      wxBU_EXACTFIT);
}

wxWindow* MakeShade(wxWindow* parent, const TControlTemplate& c, const wxRect& r, WindowKind& kind) {
  // The low byte is a shape number, not a set of flags, so it is compared whole. The four dip and
  // bump shapes become lines, and the rest become boxes.
  const std::uint32_t shape = c.Style & 0xFF;
  if (shape == BSS_HDIP || shape == BSS_HBUMP || shape == BSS_VDIP || shape == BSS_VBUMP) {
    kind = WindowKind::Static;
    const bool vertical = shape == BSS_VDIP || shape == BSS_VBUMP;
    return new wxStaticLine(parent, wxID_ANY, r.GetPosition(), r.GetSize(), vertical ? wxLI_VERTICAL : wxLI_HORIZONTAL);
  }
  kind = WindowKind::GroupBox;
  const wxString caption = (c.Style & BSS_CAPTION) ? ToToolkit(c.Text) : wxString();
  return new wxStaticBox(parent, wxID_ANY, caption, r.GetPosition(), r.GetSize());
}

wxWindow* MakeStatic(wxWindow* parent, const TControlTemplate& c, const wxRect& r) {
  if ((c.Style & SS_TYPEMASK) == SS_ICON) {
    // The text names the icon resource ("603" or "#603").
    std::string name = c.Text;
    if (!name.empty() && name[0] == '#') name.erase(0, 1);
    const wxBitmap picture = IconBitmap(name);
    // A missing icon leaves a 1 by 1 bitmap in the template's rectangle, so the control still
    // exists and can have a record. A found icon takes its own size instead.
    return new wxStaticBitmap(parent, wxID_ANY, picture.IsOk() ? picture : wxBitmap(1, 1), r.GetPosition(),
                              picture.IsOk() ? picture.GetSize() : r.GetSize());
  }
  long flags = wxST_NO_AUTORESIZE;
  switch (c.Style & SS_TYPEMASK) {
    case SS_CENTER: flags |= wxALIGN_CENTRE_HORIZONTAL; break;
    case SS_RIGHT: flags |= wxALIGN_RIGHT; break;
    case SS_LEFTNOWORDWRAP: case SS_SIMPLE: flags |= wxST_ELLIPSIZE_END; break;
    default: break;
  }
  // Created with an empty label, so that the text goes in by one of the two calls below, which
  // treat ampersands differently.
  auto* label = new wxStaticText(parent, wxID_ANY, wxString(), r.GetPosition(), r.GetSize(), flags);
  // SetLabelText shows "A&B" as written, while SetLabel takes the ampersand as marking B for the
  // keyboard.
  if (c.Style & SS_NOPREFIX) label->SetLabelText(ToToolkit(c.Text));
  else label->SetLabel(ToToolkit(c.Text));
  return label;
}

wxWindow* MakeEdit(wxWindow* parent, const TControlTemplate& c, const wxRect& r) {
  long flags = 0;
  if (c.Style & ES_MULTILINE) flags |= wxTE_MULTILINE;
  if (c.Style & ES_READONLY) flags |= wxTE_READONLY;
  if (c.Style & ES_PASSWORD) flags |= wxTE_PASSWORD;
  if (c.Style & ES_NOHIDESEL) flags |= wxTE_NOHIDESEL;
  // Alignment is a two-bit value, not separate flags, so both bits are masked out and compared.
  if ((c.Style & 3) == ES_CENTER) flags |= wxTE_CENTRE;
  if ((c.Style & 3) == ES_RIGHT) flags |= wxTE_RIGHT;
  // A multi-line edit without a horizontal scroll wraps at blanks, and
  // inside a word wider than a line: the toolkit's default for it.
  if ((c.Style & ES_MULTILINE) && (c.Style & WS_HSCROLL)) flags |= wxHSCROLL | wxTE_DONTWRAP;
  flags |= (c.Style & WS_BORDER) ? wxBORDER_THEME : wxBORDER_NONE;
  auto* edit = new TabStopControl<wxTextCtrl>(parent, wxID_ANY, wxString(), r.GetPosition(), r.GetSize(), flags);
  return edit;
}

// Only the drop-down list style gets a widget without a text field; the other combo styles all
// become an editable drop-down.
wxWindow* MakeCombo(wxWindow* parent, const TControlTemplate& c, const wxRect& r) {
  // The template's height includes the dropped-down list; the closed box
  // takes the toolkit's own height.
  wxSize size(r.GetWidth(), -1);
  if ((c.Style & CBS_TYPEMASK) == CBS_DROPDOWNLIST) {
    auto* choice = new TabStopControl<wxChoice>(parent, wxID_ANY, r.GetPosition(), size);
    // The toolkit greys the button of an empty list, and the button is all
    // that takes the focus: an empty drop-down list is still a tab stop.
    gtk_combo_box_set_button_sensitivity(GTK_COMBO_BOX(choice->GetHandle()), GTK_SENSITIVITY_ON);
    return choice;
  }
  return new TabStopControl<wxComboBox>(parent, wxID_ANY, wxString(), r.GetPosition(), size, 0, nullptr,
                                        wxCB_DROPDOWN);
}

}  // namespace

// Old face names are matched in any case; an unmatched name is passed on with its original
// spelling.
wxString MapFaceName(const std::string& face) {
  const std::string f = Lower(face);
  if (f == "helv" || f == "ms sans serif" || f == "system" || f == "arial" || f == "ms shell dlg")
    return "Liberation Sans";
  if (f == "tms rmn" || f == "times new roman" || f == "ms serif") return "Liberation Serif";
  if (f == "courier" || f == "courier new") return "Liberation Mono";
  return ToToolkit(face);
}

// Returns the new control's record, or null when the class name is not one handled here. Radio
// buttons register and return inside their own branch, because they also need their group's hidden
// member.
WindowRecord* MakeControl(wxWindow* parent, HWND owner, const TControlTemplate& c, const wxRect& r) {
  const std::string cls = Lower(c.ClassName);
  WindowKind kind = WindowKind::Static;
  wxWindow* window = nullptr;
  if (cls == "button" || cls == "borbtn" || cls == "borcheck" || cls == "borradio") {
    window = MakeButton(parent, c, r, kind, cls != "button");
    if (kind == WindowKind::RadioButton) {
      // A radio starts a group when it has WS_GROUP or follows a control
      // that starts one; every group gets a hidden member that stands for
      // "none selected", which the toolkit cannot show otherwise.
      WindowRecord* ownerRecord = FindRecord(owner);
      bool newGroup = (c.Style & WS_GROUP) != 0;
      wxRadioButton* groupNone = nullptr;
      if (ownerRecord) {
        // Walks back from the newest sibling, so the list must be in creation order. The nearest
        // radio lends its hidden member; another kind of control with WS_GROUP met first ends the
        // search. For radios A with WS_GROUP, B without and C with it, B shares A's member and C
        // gets a new one.
        for (auto it = ownerRecord->controls.rbegin(); it != ownerRecord->controls.rend(); ++it) {
          WindowRecord* prev = FindRecord(*it);
          if (!prev) continue;
          if (prev->kind == WindowKind::RadioButton) {
            groupNone = prev->noneRadio;
            break;
          }
          if (prev->style & WS_GROUP) { newGroup = true; break; }
        }
      }
      // With no earlier radio to join, this one has to start a group even without WS_GROUP.
      if (!groupNone) newGroup = true;
      long flags = newGroup ? wxRB_GROUP : 0;
      if (c.Style & BS_LEFTTEXT) flags |= wxALIGN_RIGHT;
      auto* radio = new TabStopControl<wxRadioButton>(parent, wxID_ANY, ToToolkit(c.Text), r.GetPosition(),
                                                      r.GetSize(), flags);
      if (newGroup) {
        // Made without the group flag directly after the group's first radio, so the toolkit puts
        // it in that same group. Another radio created in between with the group flag would claim
        // it.
        groupNone = new wxRadioButton(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(0, 0));
        groupNone->Hide();
        // Selecting the hidden member clears the visible radio, so a new group starts with nothing
        // chosen.
        groupNone->SetValue(true);
      }
      window = radio;
      WindowRecord& record = RegisterWindow(window, kind);
      record.noneRadio = groupNone;
      record.parent = owner;
      record.id = c.Id;
      record.style = c.Style;
      record.className = c.ClassName;
      BindNativeEvents(record);
      return &record;
    }
  } else if (cls == "borshade") {
    window = MakeShade(parent, c, r, kind);
  } else if (cls == "static" || cls == "borstatic") {
    kind = WindowKind::Static;
    window = MakeStatic(parent, c, r);
  } else if (cls == "edit") {
    kind = WindowKind::Edit;
    window = MakeEdit(parent, c, r);
  } else if (cls == "listbox") {
    kind = WindowKind::ListBox;
    window = new ListBoxWidget(parent, r, c.Style);
  } else if (cls == "combobox") {
    kind = WindowKind::ComboBox;
    window = MakeCombo(parent, c, r);
  } else if (cls == "scrollbar") {
    kind = WindowKind::ScrollBar;
    window = new TabStopControl<wxScrollBar>(parent, wxID_ANY, r.GetPosition(), r.GetSize(),
                                             (c.Style & SBS_VERT) ? wxSB_VERTICAL : wxSB_HORIZONTAL);
    // The toolkit's bars take no keyboard focus of their own; one with a
    // tab stop does, and takes its keys (ScrollBarProcedure).
    if (c.Style & WS_TABSTOP) window->SetCanFocus(true);
  }
  if (!window) return nullptr;
  WindowRecord& record = RegisterWindow(window, kind);
  record.parent = owner;
  record.id = c.Id;
  record.style = c.Style;
  record.className = c.ClassName;
  // The kind is tested too, because the same low style bits mean other things in other classes.
  record.defaultButton = kind == WindowKind::Button && (c.Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  // Both calls need the style stored above: the input setup reads SBS_VERT to size the arrows
  // along the right axis.
  if (kind == WindowKind::ScrollBar) {
    ShowScrollState(record);
    BindScrollBarInput(record);
  }
  if (kind == WindowKind::ComboBox) {
    // The closed box was created without the template's height, so that height is kept here for
    // the list.
    record.comboListHeight = r.GetHeight();
    BindComboBoxList(record);
  }
  BindNativeEvents(record);
  return &record;
}

// Eight pixels of the width are held back from the text. A button 80 wide has room 72: text of 40
// with an icon of 24 needs 68 and gets the icon. Text of 96 at 10 points shrinks to 10 * 72 / 96 =
// 7.5 points. The size never goes below 6, so very long text may still not fit.
void FitButton(WindowRecord& record) {
  auto* button = dynamic_cast<wxButton*>(record.window);
  if (!button) return;
  const wxString label = wxStripMenuCodes(button->GetLabel());
  const int room = button->GetSize().GetWidth() - 8;
  int textWidth = button->GetTextExtent(label).GetWidth();
  // The old picture buttons were small: a stock icon only where it fits
  // beside the text, and a text too wide for the button in a smaller font.
  const wxBitmap icon = StockIcon(record.id);
  if (icon.IsOk() && textWidth + icon.GetWidth() + 4 <= room) {
    button->SetBitmap(icon);
    return;
  }
  // The second test matters on a button narrower than 8 pixels: room is negative there, and an
  // empty label would otherwise reach the division by zero.
  if (textWidth <= room || textWidth <= 0) return;
  wxFont font = button->GetFont();
  const double points = font.GetFractionalPointSize() * room / textWidth;
  font.SetFractionalPointSize(std::max(6.0, points));
  button->SetFont(font);
}

// Shrinks the font of a control whose natural width exceeds its real one; a control that fits is
// left alone.
void FitChoiceText(WindowRecord& record) {
  auto* control = dynamic_cast<wxControl*>(record.window);
  if (!control) return;
  const int width = control->GetSize().GetWidth();
  const int best = control->GetBestSize().GetWidth();
  if (best <= width) return;
  const int textWidth = control->GetTextExtent(wxStripMenuCodes(control->GetLabel())).GetWidth();
  // Best width less text width is what the indicator and spacing take, which a smaller font is
  // assumed not to change. With width 100, best 120 and text 100, that is 20, leaving room 80, so
  // 10 points become 8.
  const int room = width - (best - textWidth);
  if (textWidth <= 0 || room <= 0) return;
  wxFont font = control->GetFont();
  font.SetFractionalPointSize(std::max(6.0, font.GetFractionalPointSize() * room / textWidth));
  control->SetFont(font);
  // The cached best size was measured with the old font and would otherwise still be reported.
  control->InvalidateBestSize();
}

// Clear below removes every item in the box, so this must run before real entries are put into it.
void FitComboHeight(WindowRecord& record) {
  auto* choice = dynamic_cast<wxChoice*>(record.window);
  if (!choice) return;
  // A list without items, as a box is made (the layer keeps the entries),
  // is measured for its arrow alone, lower than a line of its font: an
  // item with ascenders and descenders is measured and taken away again.
  choice->Append("Xgjpqy|");
  choice->SetSelection(0);
  // Drops the size cached for the empty list, so that the sample item is really measured.
  choice->InvalidateBestSize();
  const int height = choice->GetBestSize().GetHeight();
  choice->Clear();
  choice->InvalidateBestSize();
  // The box only grows, and its width stays as the template set it.
  if (height > choice->GetSize().GetHeight()) choice->SetSize(wxSize(choice->GetSize().GetWidth(), height));
}

// The cast relies on MakeControl giving the ListBox kind to ListBoxWidget alone; other kinds yield
// null.
ListBoxWidget* ListBoxOf(WindowRecord& record) {
  return record.kind == WindowKind::ListBox ? static_cast<ListBoxWidget*>(record.window) : nullptr;
}

}  // namespace platform::internal
