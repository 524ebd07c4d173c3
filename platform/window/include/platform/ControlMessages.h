// Messages of the standard controls and the notification codes they send
// to their parent in WM_COMMAND. Numbers of different control kinds overlap,
// as they did on the old platform: a message means what the receiving
// control's kind says.
#pragma once

#include "platform/Messages.h"

namespace platform {

// Edit controls. EM_SETSEL: LParam = MakeLong(start, end); EM_GETSEL returns
// MakeLong(start, end). EM_LINESCROLL: LParam = MakeLong(lines, columns),
// both signed. EM_REPLACESEL and EM_GETLINE take a text pointer in LParam.
inline constexpr unsigned EM_GETSEL = WM_USER + 0;
inline constexpr unsigned EM_SETSEL = WM_USER + 1;
inline constexpr unsigned EM_LINESCROLL = WM_USER + 6;
inline constexpr unsigned EM_GETMODIFY = WM_USER + 8;
inline constexpr unsigned EM_SETMODIFY = WM_USER + 9;
inline constexpr unsigned EM_GETLINECOUNT = WM_USER + 10;
inline constexpr unsigned EM_LINEINDEX = WM_USER + 11;
inline constexpr unsigned EM_LINELENGTH = WM_USER + 17;
inline constexpr unsigned EM_REPLACESEL = WM_USER + 18;
inline constexpr unsigned EM_LIMITTEXT = WM_USER + 21;
inline constexpr unsigned EM_CANUNDO = WM_USER + 22;
inline constexpr unsigned EM_UNDO = WM_USER + 23;
inline constexpr unsigned EM_SETREADONLY = WM_USER + 31;

inline constexpr int EN_SETFOCUS = 0x0100;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int EN_CHANGE = 0x0300;
inline constexpr int EN_UPDATE = 0x0400;
inline constexpr int EN_ERRSPACE = 0x0500;
inline constexpr int EN_MAXTEXT = 0x0501;

// Text-moving messages of every window.
// WM_COPY / WM_PASTE / WM_CUT / WM_CLEAR of edits.
inline constexpr unsigned WM_CUT = 0x0300;
inline constexpr unsigned WM_COPY = 0x0301;
inline constexpr unsigned WM_PASTE = 0x0302;
inline constexpr unsigned WM_CLEAR = 0x0303;

// List boxes. Texts in and out through LParam (const char* / char*).
inline constexpr unsigned LB_ADDSTRING = WM_USER + 1;
inline constexpr unsigned LB_INSERTSTRING = WM_USER + 2;
inline constexpr unsigned LB_DELETESTRING = WM_USER + 3;
inline constexpr unsigned LB_RESETCONTENT = WM_USER + 5;
inline constexpr unsigned LB_SETSEL = WM_USER + 6;
inline constexpr unsigned LB_SETCURSEL = WM_USER + 7;
inline constexpr unsigned LB_GETSEL = WM_USER + 8;
inline constexpr unsigned LB_GETCURSEL = WM_USER + 9;
inline constexpr unsigned LB_GETTEXT = WM_USER + 10;
inline constexpr unsigned LB_GETTEXTLEN = WM_USER + 11;
inline constexpr unsigned LB_GETCOUNT = WM_USER + 12;
inline constexpr unsigned LB_SELECTSTRING = WM_USER + 13;
inline constexpr unsigned LB_GETTOPINDEX = WM_USER + 15;
inline constexpr unsigned LB_FINDSTRING = WM_USER + 16;
inline constexpr unsigned LB_GETSELCOUNT = WM_USER + 17;
inline constexpr unsigned LB_SETCOLUMNWIDTH = WM_USER + 22;
inline constexpr unsigned LB_SETTOPINDEX = WM_USER + 24;
inline constexpr unsigned LB_GETITEMDATA = WM_USER + 26;
inline constexpr unsigned LB_SETITEMDATA = WM_USER + 27;
inline constexpr unsigned LB_FINDSTRINGEXACT = WM_USER + 35;
inline constexpr LRESULT LB_ERR = -1;

inline constexpr int LBN_ERRSPACE = -2;
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int LBN_SELCANCEL = 3;
inline constexpr int LBN_SETFOCUS = 4;
inline constexpr int LBN_KILLFOCUS = 5;

// Combo boxes.
inline constexpr unsigned CB_GETEDITSEL = WM_USER + 0;
inline constexpr unsigned CB_LIMITTEXT = WM_USER + 1;
inline constexpr unsigned CB_SETEDITSEL = WM_USER + 2;
inline constexpr unsigned CB_ADDSTRING = WM_USER + 3;
inline constexpr unsigned CB_DELETESTRING = WM_USER + 4;
inline constexpr unsigned CB_GETCOUNT = WM_USER + 6;
inline constexpr unsigned CB_GETCURSEL = WM_USER + 7;
inline constexpr unsigned CB_GETLBTEXT = WM_USER + 8;
inline constexpr unsigned CB_GETLBTEXTLEN = WM_USER + 9;
inline constexpr unsigned CB_INSERTSTRING = WM_USER + 10;
inline constexpr unsigned CB_RESETCONTENT = WM_USER + 11;
inline constexpr unsigned CB_FINDSTRING = WM_USER + 12;
inline constexpr unsigned CB_SELECTSTRING = WM_USER + 13;
inline constexpr unsigned CB_SETCURSEL = WM_USER + 14;
inline constexpr unsigned CB_SHOWDROPDOWN = WM_USER + 15;
inline constexpr unsigned CB_GETITEMDATA = WM_USER + 16;
inline constexpr unsigned CB_SETITEMDATA = WM_USER + 17;
inline constexpr unsigned CB_GETDROPPEDSTATE = WM_USER + 23;
inline constexpr unsigned CB_FINDSTRINGEXACT = WM_USER + 24;
inline constexpr LRESULT CB_ERR = -1;

inline constexpr int CBN_ERRSPACE = -1;
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_DBLCLK = 2;
inline constexpr int CBN_SETFOCUS = 3;
inline constexpr int CBN_KILLFOCUS = 4;
inline constexpr int CBN_EDITCHANGE = 5;
inline constexpr int CBN_EDITUPDATE = 6;
inline constexpr int CBN_DROPDOWN = 7;
inline constexpr int CBN_CLOSEUP = 8;
inline constexpr int CBN_SELENDOK = 9;
inline constexpr int CBN_SELENDCANCEL = 10;

// Buttons, check boxes and radio buttons.
inline constexpr unsigned BM_GETCHECK = WM_USER + 0;
inline constexpr unsigned BM_SETCHECK = WM_USER + 1;
inline constexpr unsigned BM_GETSTATE = WM_USER + 2;
inline constexpr unsigned BM_SETSTATE = WM_USER + 3;
inline constexpr unsigned BM_SETSTYLE = WM_USER + 4;
inline constexpr WPARAM BF_UNCHECKED = 0;
inline constexpr WPARAM BF_CHECKED = 1;
inline constexpr WPARAM BF_GRAYED = 2;

inline constexpr int BN_CLICKED = 0;
inline constexpr int BN_DOUBLECLICKED = 5;

// Dialogs: the default push button.
inline constexpr unsigned DM_GETDEFID = WM_USER + 0;
inline constexpr unsigned DM_SETDEFID = WM_USER + 1;

// Scroll bars: codes of WM_HSCROLL / WM_VSCROLL (WParam). LParam's low
// word is the thumb position for SB_THUMBPOSITION and SB_THUMBTRACK.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINELEFT = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_LINERIGHT = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGELEFT = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_PAGERIGHT = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;

// Which bar SetScrollRange and friends address.
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;

}  // namespace platform
