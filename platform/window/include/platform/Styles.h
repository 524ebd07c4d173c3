// Window, dialog and control style bits, as dialog templates give them.
#pragma once

#include <cstdint>

namespace platform {

// Window styles take the upper 16 bits and the control styles below mostly the lower 16, so one
// Style holds both: WS_CHILD | WS_VISIBLE | ES_READONLY is 0x50000800. This value is zero, so no
// bit test can find it.
inline constexpr std::uint32_t WS_OVERLAPPED = 0x00000000;
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_MINIMIZE = 0x20000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
inline constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr std::uint32_t WS_MAXIMIZE = 0x01000000;
// Two bits, WS_BORDER | WS_DLGFRAME. Compare the masked value with WS_CAPTION itself, since a
// window with just a border also gives a nonzero result.
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_DLGFRAME = 0x00400000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
// Shares its bit with WS_GROUP, as WS_MAXIMIZEBOX does with WS_TABSTOP. Which one is meant depends
// on whether the style belongs to a top-level window or to a control.
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;

// The low bits mean something else in each class: 0x0001 is also ES_CENTER and BS_DEFPUSHBUTTON,
// so look at the class before testing them.
inline constexpr std::uint32_t DS_ABSALIGN = 0x0001;
inline constexpr std::uint32_t DS_SYSMODAL = 0x0002;
inline constexpr std::uint32_t DS_SETFONT = 0x0040;
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080;

// Window class style: the system menu's Close item is disabled.
inline constexpr std::uint32_t CS_NOCLOSE = 0x0200;

// A marker, not a coordinate: test for it before converting X from dialog units to pixels.
inline constexpr int CW_USEDEFAULT = -32768;

inline constexpr std::uint32_t ES_LEFT = 0x0000;
inline constexpr std::uint32_t ES_CENTER = 0x0001;
inline constexpr std::uint32_t ES_RIGHT = 0x0002;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_UPPERCASE = 0x0008;
inline constexpr std::uint32_t ES_LOWERCASE = 0x0010;
inline constexpr std::uint32_t ES_PASSWORD = 0x0020;
inline constexpr std::uint32_t ES_AUTOVSCROLL = 0x0040;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr std::uint32_t ES_NOHIDESEL = 0x0100;
inline constexpr std::uint32_t ES_OEMCONVERT = 0x0400;
inline constexpr std::uint32_t ES_READONLY = 0x0800;
inline constexpr std::uint32_t ES_WANTRETURN = 0x1000;

// Button kinds are numbers, not flags: BS_AUTOCHECKBOX (3) contains the bits of kinds 1 and 2.
// Mask with BS_TYPEMASK and compare for equality.
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0000;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001;
inline constexpr std::uint32_t BS_CHECKBOX = 0x0002;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x0003;
inline constexpr std::uint32_t BS_RADIOBUTTON = 0x0004;
inline constexpr std::uint32_t BS_3STATE = 0x0005;
inline constexpr std::uint32_t BS_AUTO3STATE = 0x0006;
inline constexpr std::uint32_t BS_GROUPBOX = 0x0007;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x0009;
inline constexpr std::uint32_t BS_TYPEMASK = 0x000F;
// Lies outside BS_TYPEMASK, so it combines with a kind: 0x0023 & 0x000F still gives 3,
// BS_AUTOCHECKBOX.
inline constexpr std::uint32_t BS_LEFTTEXT = 0x0020;

inline constexpr std::uint32_t SS_LEFT = 0x0000;
inline constexpr std::uint32_t SS_CENTER = 0x0001;
inline constexpr std::uint32_t SS_RIGHT = 0x0002;
// Equals SS_CENTER | SS_RIGHT, so testing single bits would take an icon for aligned text; compare
// the value under SS_TYPEMASK.
inline constexpr std::uint32_t SS_ICON = 0x0003;
inline constexpr std::uint32_t SS_SIMPLE = 0x000B;
inline constexpr std::uint32_t SS_LEFTNOWORDWRAP = 0x000C;
inline constexpr std::uint32_t SS_TYPEMASK = 0x000F;
// Shows "&" as it stands instead of underlining the next character.
inline constexpr std::uint32_t SS_NOPREFIX = 0x0080;

inline constexpr std::uint32_t LBS_NOTIFY = 0x0001;
inline constexpr std::uint32_t LBS_SORT = 0x0002;
inline constexpr std::uint32_t LBS_NOREDRAW = 0x0004;
inline constexpr std::uint32_t LBS_MULTIPLESEL = 0x0008;
inline constexpr std::uint32_t LBS_HASSTRINGS = 0x0040;
inline constexpr std::uint32_t LBS_USETABSTOPS = 0x0080;
inline constexpr std::uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr std::uint32_t LBS_MULTICOLUMN = 0x0200;
inline constexpr std::uint32_t LBS_WANTKEYBOARDINPUT = 0x0400;
// LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER, so it sets window style bits too.
inline constexpr std::uint32_t LBS_STANDARD = 0x00A00003;

inline constexpr std::uint32_t CBS_SIMPLE = 0x0001;
inline constexpr std::uint32_t CBS_DROPDOWN = 0x0002;
inline constexpr std::uint32_t CBS_DROPDOWNLIST = 0x0003;
// Same value as CBS_DROPDOWNLIST, so a nonzero masked result doesn't tell the kinds apart.
inline constexpr std::uint32_t CBS_TYPEMASK = 0x0003;
inline constexpr std::uint32_t CBS_AUTOHSCROLL = 0x0040;
inline constexpr std::uint32_t CBS_SORT = 0x0100;
inline constexpr std::uint32_t CBS_HASSTRINGS = 0x0200;

// Zero: a bar is horizontal when SBS_VERT is not set.
inline constexpr std::uint32_t SBS_HORZ = 0x0000;
inline constexpr std::uint32_t SBS_VERT = 0x0001;

// The old custom-control library's frame ("BorShade"): the low byte is the
// kind, 1 a group frame; the high bit puts the control's text in the frame.
inline constexpr std::uint32_t BSS_GROUP = 0x0001;
inline constexpr std::uint32_t BSS_HDIP = 0x0002;
inline constexpr std::uint32_t BSS_VDIP = 0x0003;
inline constexpr std::uint32_t BSS_HBUMP = 0x0004;
inline constexpr std::uint32_t BSS_VBUMP = 0x0005;
// Added to a kind: 0x8001 is a group frame with text, and its low byte still reads 1.
inline constexpr std::uint32_t BSS_CAPTION = 0x8000;

}  // namespace platform
