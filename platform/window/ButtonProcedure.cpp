// Buttons, check boxes and radio buttons: their check state and style.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/toplevel.h>

#include "WindowRecord.h"
#include "platform/ControlMessages.h"
#include "platform/Styles.h"

namespace platform::internal {

// Returns true once a message is dealt with, even if the window is of a kind it does not apply to;
// m.Result then keeps the value it came with.
bool ButtonProcedure(WindowRecord& r, TMessage& m) {
  switch (m.Message) {
    case BM_GETCHECK:
      if (auto* box = dynamic_cast<wxCheckBox*>(r.window)) {
        const wxCheckBoxState s = box->Get3StateValue();
        m.Result = s == wxCHK_CHECKED ? BF_CHECKED : s == wxCHK_UNDETERMINED ? BF_GRAYED : BF_UNCHECKED;
      } else if (auto* radio = dynamic_cast<wxRadioButton*>(r.window)) {
        m.Result = radio->GetValue() ? BF_CHECKED : BF_UNCHECKED;
      }
      return true;
    case BM_SETCHECK:
      if (auto* box = dynamic_cast<wxCheckBox*>(r.window)) {
        // A two-state box has no grayed look, so BF_GRAYED, being other than BF_UNCHECKED, checks
        // it.
        if (box->Is3State())
          box->Set3StateValue(m.WParam == BF_CHECKED ? wxCHK_CHECKED
                              : m.WParam == BF_GRAYED ? wxCHK_UNDETERMINED : wxCHK_UNCHECKED);
        else
          box->SetValue(m.WParam != BF_UNCHECKED);
      } else if (auto* radio = dynamic_cast<wxRadioButton*>(r.window)) {
        // A radio button is cleared by turning on r.noneRadio in its place; if there is none, the
        // button stays as it was.
        if (m.WParam != BF_UNCHECKED) radio->SetValue(true);
        else if (radio->GetValue() && r.noneRadio) r.noneRadio->SetValue(true);
      }
      return true;
    case BM_SETSTYLE:
      if (r.kind == WindowKind::Button) {
        // Only the type bits are replaced; the other style bits of the record survive.
        r.style = (r.style & ~BS_TYPEMASK) | (static_cast<std::uint32_t>(m.WParam) & BS_TYPEMASK);
        r.defaultButton = (r.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        if (r.defaultButton) static_cast<wxButton*>(r.window)->SetDefault();
      }
      return true;
    default:
      return false;
  }
}

}  // namespace platform::internal
