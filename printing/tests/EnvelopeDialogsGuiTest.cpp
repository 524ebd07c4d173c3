// The envelope job's two dialogs under the X server: what they show from
// the settings, what OK, Cancel and the return-address question keep, and
// the number fields' range message.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ScratchSettings.h"
#include "appframe/FileApp.h"
#include "foundation/Settings.h"
#include "platform/Application.h"
#include "platform/ControlMessages.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Resources.h"
#include "platform/Styles.h"
#include "platform/WindowApi.h"
#include "printing/Envelope.h"
#include "printing/EnvelopeOptions.h"

namespace {

using namespace platform::testing;
namespace fs = std::filesystem;

// Drives the envelope job and its options dialog through their real windows and checks what is
// shown, printed and stored. A test usually writes the settings, queues its answers in a
// ModalScript and then starts the job or the options command. Both are modal, so the queued
// handlers run inside that call and must be registered before it. Values seen by a handler reach
// the test through captured locals and are compared once the call has returned. The stored result
// is read back from the settings text, and a printed envelope is recognised by the page image it
// leaves.
constexpr const char* kAddress = "Jane Doe\r\n123 Main Street\r\nSpringfield, IL 62701-1234";

// Members are built in declaration order and before SetUp, which needs settings.Dir() for the page
// path.
class EnvelopeDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    // Printer is not a member of the fixture: it is the object the job prints through, so each
    // test installs its own here and TearDown takes it away again.
    Printer = std::make_unique<platform::TPrinter>();
    pages = (fs::path(settings.Dir()) / "envelope").string();
    // Pages become image files whose names begin with this path; the first is the path plus
    // "-1.png", which Printed looks for.
    Printer->SetDestination(platform::PrintDestination::PngPages, pages, platform::PageGeometry::Letter(50));
  }
  void TearDown() override { Printer.reset(); }

  // For tests that need nothing from the job afterwards; one that compares the job's font once the
  // dialog has gone builds its own TEnvelope.
  void Job() {
    TEnvelope job(nullptr, kAddress);
    job.Run();
  }
  bool Printed() const { return fs::exists(pages + "-1.png"); }
  // The stored text of one key, or "(none)" when the key is absent, so that a missing key differs
  // from an empty value. The search begins with a line feed, which keeps "Foo" from matching
  // inside "XFoo"; the key must therefore stand below the first line, as it does under
  // "[Options]".
  std::string Key(const std::string& line) const {
    const std::string ini = settings.Contents();
    const std::size_t at = ini.find("\n" + line + "=");
    if (at == std::string::npos) return "(none)";
    // Steps over the line feed, the name and the equals sign: for "PrintSmall", 10 characters, the
    // value starts 12 after the match.
    const std::size_t start = at + line.size() + 2;
    // On a last line without a line break the search gives npos; the length is then huge and
    // substr stops at the end of the text.
    return ini.substr(start, ini.find_first_of("\r\n", start) - start);
  }

  platform::TApplication app{"Dialvex"};
  // Where PNGs go, taken before the scratch settings move the configuration
  // directory.
  const std::string out = OutputDir();
  ScratchSettings settings{"envelope-dialogs"};
  std::string pages;
};

TEST_F(EnvelopeDialogs, KindsStartFromTheSettingsAndOkPrintsAndKeepsTheOneChosen) {
  const struct {
    const char* options;
    unsigned small, business, card;
    const char* written;  // PrintSmall, PrintBusiness, PrintCard after OK
  } cases[] = {
      {"", 1, 0, 0, "TFF"},
      {"PrintSmall=F\nPrintCard=T\n", 0, 0, 1, "FFT"},
      {"PrintSmall=F\nPrintBusiness=F\nPrintCard=F\n", 0, 0, 0, "FFF"},  // kind 0 prints
      // Two on: the group shows the one that prints, business before small
      // before greeting card.
      {"PrintSmall=T\nPrintBusiness=T\n", 0, 1, 0, "FTF"},
      {"PrintSmall=T\nPrintCard=T\n", 1, 0, 0, "TFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    // Replaces the whole file, so the three keys written by the case before do not decide this
    // one.
    settings.SetContents(std::string("[Options]\n") + c.options);
    // Without this, the page of an earlier case would satisfy Printed. On the first pass there is
    // no file, which remove accepts.
    fs::remove(pages + "-1.png");
    unsigned shown[3] = {};
    // Starts as the opposite of what is expected, so the check fails if the handler never runs.
    bool labelBatchEnabled = true;
    ModalScript script;
    script.OnDialog("Print Envelope", [&](platform::HWND d) {
      shown[0] = platform::IsDlgButtonChecked(d, 6181);
      shown[1] = platform::IsDlgButtonChecked(d, 6182);
      shown[2] = platform::IsDlgButtonChecked(d, 6184);
      labelBatchEnabled = platform::IsWindowEnabled(platform::GetDlgItem(d, 6186));
      Click(platform::GetDlgItem(d, platform::IDOK));
    });
    Job();
    EXPECT_TRUE(script.AllMet());
    EXPECT_EQ(shown[0], c.small);
    EXPECT_EQ(shown[1], c.business);
    EXPECT_EQ(shown[2], c.card);
    EXPECT_FALSE(labelBatchEnabled);
    EXPECT_TRUE(Printed());
    EXPECT_EQ(Printer->LastOutcome(), platform::PrintOutcome::Printed);
    // One string for three keys: "TFF" is small only. An absent key would put "(none)" into it and
    // fail the comparison.
    EXPECT_EQ(Key("PrintSmall") + Key("PrintBusiness") + Key("PrintCard"), c.written);
  }
}

TEST_F(EnvelopeDialogs, ThePrintDialogShowsTheEnvelopesIconAtItsTopRight) {
  // Where a stamp would go: right of the return address, above the
  // delivery address, inside the envelope's frame.
  const platform::TDialogTemplate* dialog = platform::FindDialogTemplate(6180);
  ASSERT_NE(dialog, nullptr);
  const platform::TControlTemplate *icon = nullptr, *frame = nullptr, *from = nullptr, *to = nullptr;
  for (const platform::TControlTemplate& c : dialog->Controls) {
    // The class is tested too, because the low style bits mean different things to different
    // classes: the value of SS_ICON is that of an automatic check box on a button.
    if ((c.Style & platform::SS_TYPEMASK) == platform::SS_ICON && c.ClassName == "static") icon = &c;
    // Only the first shaded box counts as the envelope's frame; later ones are passed over.
    if (c.ClassName == "BorShade" && frame == nullptr) frame = &c;
    if (c.Id == 6187) from = &c;
    if (c.Id == 6183) to = &c;
  }
  // The pointers are followed from here on, so a control that was not found must end the test.
  ASSERT_TRUE(icon && frame && from && to);
  // An icon control carries its resource number as text; the next check makes sure that such an
  // icon exists.
  EXPECT_EQ(icon->Text, "603");
  EXPECT_NE(platform::FindIconTemplate(603), nullptr);
  EXPECT_GE(icon->X, from->X + from->Cx);
  EXPECT_LE(icon->Y + icon->Cy, to->Y);
  EXPECT_LE(icon->X + icon->Cx, frame->X + frame->Cx);
  EXPECT_GE(icon->Y, frame->Y);
  // Allows the icon to reach at most 4 dialog units past the right end of the delivery address.
  EXPECT_GE(to->X + to->Cx, icon->X + icon->Cx - 4);  // at the right, over the delivery address's end

  settings.SetContents("[Options]\nReturnAddress=Ann Sender{}1 Home Road{}Hometown, ST 12345\n");
  ModalScript script;
  script.OnDialog("Print Envelope", [&](platform::HWND d) {
    EXPECT_TRUE(RenderToPng(d, (fs::path(out) / "print-envelope-dialog.png").string()));
    Click(platform::GetDlgItem(d, platform::IDCANCEL));
  });
  Job();
  EXPECT_TRUE(script.AllMet());
}

TEST_F(EnvelopeDialogs, AChangedReturnAddressIsKeptOnlyOnYes) {
  const struct {
    const char* typed;
    int answer;  // 0: no question expected
    const char* kept;
  } cases[] = {
      {"Ann Sender\r\n1 Home Road", 0, "Ann Sender{}1 Home Road"},
      {"ann sender\r\n1 Home Road", platform::IDYES, "ann sender{}1 Home Road"},  // case counts
      {"Bob\r\nElsewhere", platform::IDNO, "Ann Sender{}1 Home Road"},
      {"Bob\r\nElsewhere", platform::IDCANCEL, "Ann Sender{}1 Home Road"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    settings.SetContents("[Options]\nReturnAddress=Ann Sender{}1 Home Road\n");
    std::string shown, address;
    ModalScript script;
    script.OnDialog("Print Envelope", [&](platform::HWND d) {
      shown = platform::GetDlgItemText(d, 6187);
      address = platform::GetDlgItemText(d, 6183);
      platform::SetDlgItemText(d, 6187, c.typed);
      Click(platform::GetDlgItem(d, platform::IDOK));
    });
    // The question is queued only where the text differs from the stored one; the first case types
    // the same address again.
    if (c.answer != 0) script.OnMessageBox("The return address was changed.  Do you want to save it?", c.answer);
    Job();
    EXPECT_TRUE(script.AllMet());
    EXPECT_EQ(shown, "Ann Sender\r\n1 Home Road");
    EXPECT_EQ(address, kAddress);
    EXPECT_EQ(Key("ReturnAddress"), c.kept);
    if (c.answer != 0) {
      // Ends the test unless there was exactly one box, since element 0 is read below.
      ASSERT_EQ(script.Boxes().size(), 1u);
      EXPECT_EQ(script.Boxes()[0].Owner, nullptr);
      EXPECT_EQ(script.Boxes()[0].Flags, platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
      EXPECT_EQ(script.Boxes()[0].Caption, "Dialvex");
    }
    EXPECT_TRUE(Printed());  // printed before the question
  }
}

// A return address pasted from another program, with a carriage return
// alone, CR CR LF, a line feed alone and control characters: the field
// holds line breaks (CR LF) and no other control character, and the
// setting keeps all of it, no line break cutting it short.
TEST_F(EnvelopeDialogs, APastedReturnAddressIsKeptWhole) {
  settings.SetContents("[Options]\nReturnAddress=Ann\n");
  bool focused = false;
  std::string shown;
  ModalScript script;
  script.OnDialog("Print Envelope", [&](platform::HWND d) {
    const platform::HWND field = platform::GetDlgItem(d, 6187);
    focused = FocusNatively(field);
    if (focused) {
      // Selects the whole text, start 0 in the low word and end 0xFFFF in the high one, so the
      // paste replaces "Ann" instead of joining it.
      platform::SendMessage(field, platform::EM_SETSEL, 0, platform::MakeLong(0, 0xFFFF));
      SetClipboardText("Ann Sender\r1 Home Road\x01\x07\r\r\nSpringfield\nIL");
      PressKeyNatively('V', kControl);
    }
    shown = platform::GetDlgItemText(d, 6187);
    Click(platform::GetDlgItem(d, platform::IDOK));
  });
  script.OnMessageBox("The return address was changed.  Do you want to save it?", platform::IDYES);
  Job();
  EXPECT_TRUE(script.AllMet());
  if (!focused) GTEST_SKIP() << "the X server gives this window no focus";
  std::string encoded = shown;
  // Turns each CR LF into the "{}" that the setting uses. A carriage return or line feed standing
  // alone is left in place, for the control-character check below to find.
  for (std::size_t at; (at = encoded.find("\r\n")) != std::string::npos;) encoded.replace(at, 2, "{}");
  // The start and the end are checked apart, which leaves open how many line breaks CR CR LF
  // becomes between "Road" and "Springfield".
  EXPECT_TRUE(encoded.starts_with("Ann Sender{}1 Home Road{}")) << encoded;
  EXPECT_TRUE(encoded.ends_with("{}Springfield{}IL")) << encoded;
  // Without the cast, a byte above 0x7F would be negative where char is signed, and would count as
  // a control character.
  EXPECT_TRUE(std::none_of(encoded.begin(), encoded.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
      << ::testing::PrintToString(encoded);
  EXPECT_EQ(Key("ReturnAddress"), encoded);
}

TEST_F(EnvelopeDialogs, CancelKeepsNothingButTheFontAndTheConfirmedOptions) {
  settings.SetContents("[Options]\nReturnAddress=Ann\n");
  platform::HFONT jobFont = nullptr, shownFont = nullptr, afterFont = nullptr;
  ModalScript script;
  script.OnDialog("Print Envelope", [&](platform::HWND d) {
    // Read before any button is clicked: this is the font given to the edits when the dialog was
    // set up.
    shownFont = reinterpret_cast<platform::HFONT>(platform::SendDlgItemMessage(d, 6183, platform::WM_GETFONT, 0, 0));
    jobFont = static_cast<TEnvelopeDialog*>(platform::WindowObjectOf(d))->Font->Font();
    // Each of these clicks opens a nested dialog and returns when it has closed, so the font read
    // after the second click is the newly chosen one.
    Click(platform::GetDlgItem(d, 159));
    Click(platform::GetDlgItem(d, 157));
    afterFont = reinterpret_cast<platform::HFONT>(platform::SendDlgItemMessage(d, 6187, platform::WM_GETFONT, 0, 0));
    Click(platform::GetDlgItem(d, 167));
    // These two changes exist to be lost: after Cancel neither the kind nor the return address may
    // reach the settings.
    platform::CheckDlgButton(d, 6182, 1);
    platform::SetDlgItemText(d, 6187, "Somebody else");
    Click(platform::GetDlgItem(d, platform::IDCANCEL));
  });
  script.OnNative("print-setup", [](platform::internal::NativeDialogRequest&) { return platform::IDCANCEL; });
  script.OnNative("font", [](platform::internal::NativeDialogRequest& r) {
    r.Fields["face"] = "Liberation Sans";
    // The dialog's size is in tenths of a point: 140 is stored as FontPoints 14.
    r.Fields["points"] = "140";
    return platform::IDOK;
  });
  script.OnDialog("Envelope Options", [](platform::HWND o) {
    // The size fields run from 6161 in the order of the transfer record, so 6164 is the business
    // envelope's first size.
    platform::SetDlgItemText(o, 6164, "8");
    Click(platform::GetDlgItem(o, platform::IDOK));
  });
  // Kept in the test because its font is compared with the edit's after Run, when the dialog
  // itself is gone.
  TEnvelope job(nullptr, kAddress);
  job.Run();
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(shownFont, jobFont);
  EXPECT_EQ(afterFont, job.Font->Font());
  EXPECT_EQ(Key("FontName"), "Liberation Sans");
  EXPECT_EQ(Key("FontPoints"), "14");
  EXPECT_EQ(Key("BusinessSizeX"), "8");
  EXPECT_EQ(Key("ReturnAddress"), "Ann");
  EXPECT_EQ(Key("PrintSmall"), "(none)");
  EXPECT_EQ(Key("PrintBusiness"), "(none)");
  EXPECT_FALSE(Printed());
}

TEST_F(EnvelopeDialogs, AFontDialogCancelledStillWritesTheFont) {
  ModalScript script;
  script.OnDialog("Print Envelope", [](platform::HWND d) {
    Click(platform::GetDlgItem(d, 157));
    Click(platform::GetDlgItem(d, platform::IDCANCEL));
  });
  script.OnNative("font", [](platform::internal::NativeDialogRequest&) { return platform::IDCANCEL; });
  TEnvelope job(nullptr, kAddress);
  job.Run();
  // No font was set beforehand, so these are the defaults, written although the font dialog was
  // cancelled.
  EXPECT_EQ(Key("FontName"), "Times New Roman");
  EXPECT_EQ(Key("FontPoints"), "12");
}

TEST_F(EnvelopeDialogs, OptionsShowTheSettingsAndOkWritesAllFourteenInOrder) {
  settings.SetContents("[Options]\nSmallSizeX=6.5\nRotateNone=F\nRotateLeft=T\nPrintBarCode=F\n");
  std::string texts[9];
  unsigned checks[5] = {};
  ModalScript script;
  script.OnDialog("Envelope Options", [&](platform::HWND o) {
    for (int i = 0; i < 9; ++i) texts[i] = platform::GetDlgItemText(o, 6161 + i);
    // 6170 to 6174 are left, none, right, correct and bar code, in the record's order.
    for (int i = 0; i < 5; ++i) checks[i] = platform::IsDlgButtonChecked(o, 6170 + i);
    platform::SetDlgItemText(o, 6169, "0.25");
    // Right replaces left as the one orientation, so RotateLeft is expected as F below; the
    // correction box at 6173 is set independently of it.
    platform::CheckDlgButton(o, 6172, 1);
    platform::CheckDlgButton(o, 6173, 1);
    Click(platform::GetDlgItem(o, platform::IDOK));
  });
  EnvelopeOptions(nullptr);
  EXPECT_TRUE(script.AllMet());
  const std::string want[9] = {"6.5", "3.5", "0", "9", "3.375", "0", "7", "5", "0"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(texts[i], want[i]) << 6161 + i;
  EXPECT_EQ(checks[0], 1u);
  EXPECT_EQ(checks[1], 0u);
  EXPECT_EQ(checks[2], 0u);
  EXPECT_EQ(checks[3], 0u);
  EXPECT_EQ(checks[4], 0u);
  // Keys already in the file keep their places and get new values; the ten missing ones follow in
  // writing order. That is why SmallSizeX stays on top while SmallSizeY comes after the business
  // sizes.
  EXPECT_EQ(settings.Contents(),
            "[Options]\nSmallSizeX=6.5\nRotateNone=F\nRotateLeft=F\nPrintBarCode=F\n"
            "BusinessSizeX=9\nBusinessSizeY=3.375\nBusinessIndent=0\nSmallSizeY=3.5\n"
            "SmallIndent=0\nCardSizeX=7\nCardSizeY=5\nCardIndent=0.25\nRotateRight=T\n"
            "RotateCorrect=T\n");
}

// Real keys over a size selected whole, as the dialog opens with its
// first field: a size that begins with the selected one keeps every key.
TEST_F(EnvelopeDialogs, ASizeTypedOverTheSelectedSizeKeepsEveryKey) {
  settings.SetContents("[Options]\nSmallSizeX=9\nSmallSizeY=7\nSmallIndent=0\n");
  bool focused = false;
  ModalScript script;
  script.OnDialog("Envelope Options", [&](platform::HWND o) {
    // Each typed size begins with the stored one: "9" then "9.5", "7" then "7.5", "0" then "0.25".
    // The first pair names the type that the other braces take.
    for (const auto& [id, typed] : {std::pair{6161, "9.5"}, {6162, "7.5"}, {6163, "0.25"}}) {
      focused = FocusNatively(platform::GetDlgItem(o, id));
      // Leaves only the loop; the OK below still has to close the dialog, or the modal call would
      // not return.
      if (!focused) break;
      platform::SendDlgItemMessage(o, id, platform::EM_SETSEL, 0, platform::MakeLong(0, 0xFFFF));
      TypeTextNatively(typed);
    }
    Click(platform::GetDlgItem(o, platform::IDOK));
  });
  EnvelopeOptions(nullptr);
  EXPECT_TRUE(script.AllMet());
  if (!focused) GTEST_SKIP() << "the X server gives this window no focus";
  EXPECT_EQ(Key("SmallSizeX"), "9.5");
  EXPECT_EQ(Key("SmallSizeY"), "7.5");
  EXPECT_EQ(Key("SmallIndent"), "0.25");
}

TEST_F(EnvelopeDialogs, OptionsRefuseASizeOutOfRangeAndCancelWritesNothing) {
  settings.SetContents("[Options]\n");
  ModalScript script;
  script.OnDialog("Envelope Options", [](platform::HWND o) {
    // Just above the upper limit of 10, so OK brings up the range message.
    platform::SetDlgItemText(o, 6161, "10.5");
    Click(platform::GetDlgItem(o, platform::IDOK));  // refused: the dialog stays
    PumpMessages();
    // Back in range before Cancel, so an unchanged file shows that Cancel itself writes nothing.
    platform::SetDlgItemText(o, 6161, "10");
    Click(platform::GetDlgItem(o, platform::IDCANCEL));
  });
  // Queued after the dialog's handler but answered while that handler is still running, from
  // within its click on OK.
  script.OnMessageBox("Entry must be a number between 0 and 10.", platform::IDOK);
  EnvelopeOptions(nullptr);
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(settings.Contents(), "[Options]\n");
}

}  // namespace
