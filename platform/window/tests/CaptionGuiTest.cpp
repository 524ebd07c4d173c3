// A window's caption set before its toolkit window exists: the record
// dialogs' "Add New ..." and "Edit Existing ..." are set between making the
// dialog object and running it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"

namespace {

using platform::testing::Click;
using platform::testing::ModalScript;

TEST(Caption, SetBeforeTheDialogIsMadeReplacesTheTemplatesCaption) {
  platform::TApplication app{"Caption"};
  auto dialog = std::make_unique<platform::TDialog>(nullptr, 101);
  dialog->SetCaption("Edit Existing Thing");
  EXPECT_EQ(dialog->GetCaption(), "Edit Existing Thing");
  ModalScript script;
  script.OnDialog("Edit Existing Thing", [](platform::HWND d) {
    EXPECT_EQ(platform::GetWindowText(d), "Edit Existing Thing");
    Click(platform::GetDlgItem(d, platform::IDCANCEL));
  });
  EXPECT_EQ(app.ExecDialog(std::move(dialog)), platform::IDCANCEL);
}

TEST(Caption, WithoutOneTheTemplatesCaptionStays) {
  platform::TApplication app{"Caption"};
  ModalScript script;
  script.OnDialog("Simple", [](platform::HWND d) { Click(platform::GetDlgItem(d, platform::IDOK)); });
  EXPECT_EQ(app.ExecDialog(std::make_unique<platform::TDialog>(nullptr, 101)), platform::IDOK);
}

}  // namespace
