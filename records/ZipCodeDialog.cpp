#include "records/ZipCodeDialog.h"

#include "TransferText.h"
#include "appframe/WaitCursor.h"
#include "foundation/TextUtil.h"
#include "platform/Validator.h"
#include "records/ZipCode.h"
#include "zipcodes/Locadex.h"

namespace {

// A city or state that starts with a blank or "?" (a "?" left by an
// earlier lookup) is not looked up.
bool Searchable(std::string_view text) { return text.empty() || (text[0] != ' ' && text[0] != '?'); }

// Replaces the whole text of an edit, as the user would by selecting it.
void Replace(THelpEdit* edit, int upTo, std::string_view text) {
  edit->SetSelection(0, upTo);
  edit->Insert(text);
}

}  // namespace

TZipCodeDialog::TZipCodeDialog(platform::TWindowsObject* parent, void* buf)
    : THelpDialog(parent, kResourceId, kHelpContext) {
  TransferBuffer = buf;
  city_ = MakeChild<THelpEdit>(kCityId, 20, 20048);
  state_ = MakeChild<THelpEdit>(kStateId, 3, 20050);
  zip_ = MakeChild<THelpEdit>(kZipId, 6, 20051);
  zip_->SetValidator(std::make_unique<platform::TPXPictureValidator>("#####", false));
  Bind(platform::ChildId(kLookupId), &TZipCodeDialog::Lookup);
}

std::unique_ptr<TDialog> TZipCode::MakeDialog(TWindowsObject* parent, void* buf) {
  return std::make_unique<TZipCodeDialog>(parent, buf);
}

void TZipCodeDialog::Lookup(platform::TMessage&) {
  BeginWait();
  std::int32_t zip = FieldNumber(zip_->GetCaption().substr(0, 5));
  if (zip != 0) {
    TCityName city;
    TStateCode state;
    LOOKUPCITYSTATE(zip, &city, &state);
    Replace(city_, 20, city);
    Replace(state_, 3, state);
  } else {
    TCityName city(city_->GetCaption());
    TStateCode state(state_->GetCaption());
    if (Searchable(city) && Searchable(state)) {
      std::int32_t found = 0;
      LOOKUPZIPCODE(&city, &state, &found);
      Replace(zip_, 6, found > 0 ? ZeroPadNum(found, 5).view() : "?");
    }
  }
  EndWait();
}
