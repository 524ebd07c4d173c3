// Window messages as the rest of the system exchanges them: the old
// platform's numbers and parameter layouts, a message record that a handler
// receives, and the numbering of handler-table entries.
#pragma once

#include <cstdint>

#include "platform/Handles.h"

namespace platform {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// What a handler receives. Result is what SendMessage returns.
struct TMessage {
  HWND Receiver = nullptr;
  unsigned Message = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;

  std::uint16_t LParamLo() const { return static_cast<std::uint16_t>(LParam & 0xFFFF); }
  std::uint16_t LParamHi() const { return static_cast<std::uint16_t>((LParam >> 16) & 0xFFFF); }
};

constexpr LPARAM MakeLong(std::uint16_t low, std::uint16_t high) {
  return static_cast<LPARAM>(static_cast<std::int32_t>((static_cast<std::uint32_t>(high) << 16) | low));
}
constexpr std::uint16_t LoWord(LPARAM value) { return static_cast<std::uint16_t>(value & 0xFFFF); }
constexpr std::uint16_t HiWord(LPARAM value) { return static_cast<std::uint16_t>((value >> 16) & 0xFFFF); }

// Handler-table numbers. A window message is bound under its own number;
// a child's command under 0x8000 + child id; a control's notification (in
// the control's own table) under 0x9000 + code; a menu command under
// 0xA000 + command id; all modulo 65536.
constexpr unsigned ChildIdBase = 0x8000;
constexpr unsigned NotificationBase = 0x9000;
constexpr unsigned CommandBase = 0xA000;
constexpr unsigned WindowMessage(unsigned message) { return message & 0xFFFF; }
constexpr unsigned ChildId(int id) { return (ChildIdBase + static_cast<unsigned>(id)) & 0xFFFF; }
constexpr unsigned Notification(int code) { return (NotificationBase + static_cast<unsigned>(code)) & 0xFFFF; }
constexpr unsigned CommandId(int id) { return (CommandBase + static_cast<unsigned>(id)) & 0xFFFF; }

// Window messages.
inline constexpr unsigned WM_NULL = 0x0000;
inline constexpr unsigned WM_CREATE = 0x0001;
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_MOVE = 0x0003;
inline constexpr unsigned WM_SIZE = 0x0005;
inline constexpr unsigned WM_ACTIVATE = 0x0006;
inline constexpr unsigned WM_SETFOCUS = 0x0007;
inline constexpr unsigned WM_KILLFOCUS = 0x0008;
inline constexpr unsigned WM_ENABLE = 0x000A;
inline constexpr unsigned WM_SETREDRAW = 0x000B;
inline constexpr unsigned WM_SETTEXT = 0x000C;
inline constexpr unsigned WM_GETTEXT = 0x000D;
inline constexpr unsigned WM_GETTEXTLENGTH = 0x000E;
inline constexpr unsigned WM_PAINT = 0x000F;
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_QUIT = 0x0012;
inline constexpr unsigned WM_SHOWWINDOW = 0x0018;
inline constexpr unsigned WM_SETCURSOR = 0x0020;
inline constexpr unsigned WM_NEXTDLGCTL = 0x0028;
inline constexpr unsigned WM_SETFONT = 0x0030;
inline constexpr unsigned WM_GETFONT = 0x0031;
inline constexpr unsigned WM_GETDLGCODE = 0x0087;
inline constexpr unsigned WM_KEYDOWN = 0x0100;
inline constexpr unsigned WM_KEYUP = 0x0101;
inline constexpr unsigned WM_CHAR = 0x0102;
inline constexpr unsigned WM_SYSKEYDOWN = 0x0104;
inline constexpr unsigned WM_SYSKEYUP = 0x0105;
inline constexpr unsigned WM_SYSCHAR = 0x0106;
inline constexpr unsigned WM_INITDIALOG = 0x0110;
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;
inline constexpr unsigned WM_TIMER = 0x0113;
inline constexpr unsigned WM_HSCROLL = 0x0114;
inline constexpr unsigned WM_VSCROLL = 0x0115;
inline constexpr unsigned WM_INITMENU = 0x0116;
inline constexpr unsigned WM_INITMENUPOPUP = 0x0117;
inline constexpr unsigned WM_MENUSELECT = 0x011F;
inline constexpr unsigned WM_ENTERIDLE = 0x0121;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;
inline constexpr unsigned WM_USER = 0x0400;

// WM_ENTERIDLE: what is idle.
inline constexpr WPARAM MSGF_DIALOGBOX = 0;
inline constexpr WPARAM MSGF_MENU = 2;

// WM_SYSCOMMAND.
inline constexpr WPARAM SC_CLOSE = 0xF060;

// Key data (LParam of key messages): Alt held.
inline constexpr LPARAM KF_ALTDOWN_BIT = LPARAM(1) << 29;
// Key-up messages carry the transition bit.
inline constexpr LPARAM KF_UP_BIT = LPARAM(1) << 31;

// WM_COMMAND from a control: WParam is the control's id, LParam's high word
// the notification code and its low word non-zero. A menu command has
// LParam 0; an accelerator's has the high word 1.

}  // namespace platform
