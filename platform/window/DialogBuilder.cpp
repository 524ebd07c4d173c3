/*
 * Builds a frame or dialog with its controls from a template. The font comes first, because the
 * base units measured from it turn the template's units into pixels for each control, the client
 * size and the position. The window is registered before its controls, which take its handle as
 * their parent. An unknown control class abandons the whole window.
 */
#include "DialogBuilder.h"

#include <cmath>
#include <cstdio>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include "ToolkitControls.h"
#include "platform/Styles.h"

namespace platform::internal {
namespace {

// Rounds to the nearest pixel, halves away from zero: 50 units at base 7 and divisor 4 are 87.5,
// so 88.
int Scale(int units, double base, int divisor) {
  return static_cast<int>(std::lround(units * base / divisor));
}

wxRect ToPixels(const WindowRecord& top, int x, int y, int cx, int cy) {
  return wxRect(Scale(x, top.baseX, 4), Scale(y, top.baseY, 8), Scale(cx, top.baseX, 4), Scale(cy, top.baseY, 8));
}

long FrameStyle(std::uint32_t style, std::uint32_t classStyle, bool frame) {
  long flags = 0;
  // WS_CAPTION is made of two bits, and a title bar needs both. The simple border below is for a
  // style with neither.
  if ((style & WS_CAPTION) == WS_CAPTION) flags |= wxCAPTION;
  if (style & WS_SYSMENU) {
    flags |= wxSYSTEM_MENU;
    if (!(classStyle & CS_NOCLOSE)) flags |= wxCLOSE_BOX;
  }
  if (style & WS_THICKFRAME) flags |= wxRESIZE_BORDER;
  if (frame && (style & WS_MINIMIZEBOX)) flags |= wxMINIMIZE_BOX;
  if (frame && (style & WS_MAXIMIZEBOX)) flags |= wxMAXIMIZE_BOX;
  if (!(style & WS_CAPTION)) flags |= wxBORDER_SIMPLE;
  return flags;
}

wxFont DialogFont(const TDialogTemplate& tmpl) {
  if (tmpl.FontPoints > 0 && !tmpl.FontFace.empty()) {
    wxFont font(wxFontInfo(tmpl.FontPoints).FaceName(MapFaceName(tmpl.FontFace)));
    if (font.IsOk()) return font;
  }
  return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

// Takes the average width over the 52 letters, rounded to the nearest pixel: a width of 364 gives
// 364 / 26 = 14, then (14 + 1) / 2 = 7. The lower bound of 1 keeps controls from shrinking to
// nothing.
void DialogBaseUnits(wxWindow* window, const wxFont& font, double& baseX, double& baseY) {
  int width = 0, height = 0;
  window->GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &width, &height, nullptr, nullptr,
                        &font);
  // The old platform's rounding of the average width.
  baseX = std::max(1, (width / 26 + 1) / 2);
  baseY = std::max(1, height);
}

}  // namespace

WindowRecord* BuildFromTemplate(const TDialogTemplate& tmpl, HWND owner, bool frame, const TWindowClass& cls) {
  WindowRecord* ownerRecord = FindRecord(owner);
  wxWindow* ownerWindow = ownerRecord ? ownerRecord->window : nullptr;
  const wxString caption = ToToolkit(tmpl.Caption);
  wxTopLevelWindow* top = nullptr;
  wxWindow* client = nullptr;
  const long style = FrameStyle(tmpl.Style, cls.Style, frame);
  if (frame) {
    auto* f = new wxFrame(ownerWindow, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, style,
                          cls.ClassName.empty() ? wxString("frame") : ToToolkit(cls.ClassName));
    top = f;
    // A frame's controls sit on a panel, which gives them a dialog's background and Tab traversal.
    // A dialog is its own client.
    client = new wxPanel(f, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
  } else {
    top = new wxDialog(ownerWindow, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, style);
    // Stops the toolkit from closing the dialog on Escape by itself; DialogKey turns that key into
    // IDCANCEL.
    static_cast<wxDialog*>(top)->SetEscapeId(wxID_NONE);
    client = top;
  }
  WindowRecord& record = RegisterWindow(top, frame ? WindowKind::Frame : WindowKind::Dialog);
  if (client != top) RegisterClient(record, client);
  record.parent = owner;
  record.style = tmpl.Style;
  record.className = cls.ClassName.empty() ? tmpl.ClassName : cls.ClassName;
  record.classStyle = cls.Style;
  record.id = -1;

  const wxFont font = DialogFont(tmpl);
  top->SetFont(font);
  client->SetFont(font);
  // Must come before the first ToPixels call, which reads both base units from the record.
  DialogBaseUnits(client, font, record.baseX, record.baseY);

  for (const TControlTemplate& control : tmpl.Controls) {
    const wxRect rect = ToPixels(record, control.X, control.Y, control.Cx, control.Cy);
    WindowRecord* c = MakeControl(client, record.handle, control, rect);
    if (!c) {
      std::fprintf(stderr, "dialog %s: unknown control class '%s'\n", tmpl.Name.c_str(), control.ClassName.c_str());
      // The record goes first, since the toolkit may delete a top-level window some time after
      // Destroy, and its handle must not be found meanwhile.
      ForgetWindow(top);
      top->Destroy();
      return nullptr;
    }
    c->window->SetFont(font);
    if (control.Style & WS_DISABLED) c->window->Disable();
    if (!(control.Style & WS_VISIBLE)) c->window->Hide();
    if (c->defaultButton) static_cast<wxButton*>(c->window)->SetDefault();
    if (c->kind == WindowKind::Button) FitButton(*c);
    if (c->kind == WindowKind::ComboBox) FitComboHeight(*c);
    if (c->kind == WindowKind::CheckBox || c->kind == WindowKind::RadioButton) FitChoiceText(*c);
    // Handles are kept in template order, which DialogKey follows as the Tab order.
    record.controls.push_back(c->handle);
  }

  if (frame && !tmpl.MenuName.empty()) AttachMenu(record, tmpl.MenuName);
  // The window class's icon wins over the template's; 0 in both leaves the toolkit's icon.
  const int iconId = cls.IconId ? cls.IconId : tmpl.IconId;
  if (iconId) {
    const wxBitmap picture = IconBitmap(iconId);
    if (picture.IsOk()) {
      wxIcon icon;
      icon.CopyFromBitmap(picture);
      top->SetIcon(icon);
    }
  }

  const wxRect size = ToPixels(record, 0, 0, tmpl.Cx, tmpl.Cy);
  // The template gives the size of the inside, so title bar and borders come on top of it.
  top->SetClientSize(size.GetWidth(), size.GetHeight());
  // CW_USEDEFAULT leaves the placing to the toolkit. Otherwise the position counts from the
  // owner's client corner, or from the screen's with DS_ABSALIGN or no owner: X 10 at base 7 lies
  // 18 pixels to the right.
  if (tmpl.X != CW_USEDEFAULT) {
    wxPoint origin(0, 0);
    if (ownerWindow && !(tmpl.Style & DS_ABSALIGN)) {
      wxWindow* ownerClient = ownerRecord->client ? ownerRecord->client : ownerWindow;
      origin = ownerClient->ClientToScreen(wxPoint(0, 0));
    }
    const wxRect at = ToPixels(record, tmpl.X, tmpl.Y, 0, 0);
    top->Move(origin + at.GetPosition());
  }
  BindNativeEvents(record);
  return &record;
}

}  // namespace platform::internal
