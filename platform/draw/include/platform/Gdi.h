// The drawing calls, in the old platform's terms. Every device context
// works in logical units under its mapping mode, worked out here from the
// device's own resolution; text is Windows-1252.
//
// Where a handle is not a live object of the right kind the call does
// nothing and answers its failure value (0, nullptr or false).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/GdiTypes.h"
#include "platform/Handles.h"

namespace platform {

// Device contexts -----------------------------------------------------------

// A memory device context with the resolution of Dc (of the screen when Dc
// is nullptr), holding a 1 x 1 bitmap until another is selected.
HDC CreateCompatibleDC(HDC dc);
// Deletes a context made by CreateCompatibleDC or by one of the back-ends'
// Create calls. The objects selected into it stay alive (the caller's).
bool DeleteDC(HDC dc);

// A device context for a window's screen (nullptr: the whole screen). It
// measures and makes fonts at the screen's resolution; what is drawn on it
// is not shown (windows paint themselves through the window layer).
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

int GetDeviceCaps(HDC dc, int index);
int GetMapMode(HDC dc);
// Answers the previous mode; 0 (and no change) for a mode other than
// MM_TEXT or MM_TWIPS.
int SetMapMode(HDC dc, int mode);

// Number * Numerator / Denominator with a 64-bit product, rounded half
// away from zero; -1 when Denominator is 0 or the result overflows.
std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator);

// Logical units to device pixels and back, under the current mapping mode.
bool LPtoDP(HDC dc, POINT* points, int count);
bool DPtoLP(HDC dc, POINT* points, int count);

// Objects ---------------------------------------------------------------------

HFONT CreateFontIndirect(const LOGFONT& font);
// A logical font's face name, and setting it: cut to LF_FACESIZE - 1
// characters, the rest of the field cleared.
std::string_view FaceName(const LOGFONT& font);
void SetFaceName(LOGFONT& font, std::string_view name);
// Width in logical units of the context the pen is selected into; 0 draws
// one device pixel wide.
HPEN CreatePen(int style, int width, COLORREF color);
// A pen whose ends are chosen: Style is a pen style, an end cap and a
// type. A geometric pen is Width logical units wide and its line ends as
// its cap says: flat at the end points, or round or square half its width
// beyond them (CreatePen's pens are round). A cosmetic pen is one device
// pixel wide whatever Width. nullptr for bits, caps or styles not listed.
HPEN ExtCreatePen(std::uint32_t style, int width, COLORREF color);

// Each selects the object into Dc and answers the one of the same kind it
// replaced (nullptr on failure). A bitmap can be selected into one memory
// context at a time.
HFONT SelectObject(HDC dc, HFONT font);
HPEN SelectObject(HDC dc, HPEN pen);
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);

// False, and nothing deleted, while the object is selected into a context.
bool DeleteObject(HFONT font);
bool DeleteObject(HPEN pen);
bool DeleteObject(HBITMAP bitmap);

bool GetObject(HFONT font, LOGFONT& out);
bool GetObject(HBITMAP bitmap, BITMAP& out);

// Text ------------------------------------------------------------------------

COLORREF SetTextColor(HDC dc, COLORREF color);  // answers the previous colour
COLORREF GetTextColor(HDC dc);

// Draws Text with the top left of its cell at (X, Y), in the text's own
// direction when the font has an escapement.
bool TextOut(HDC dc, std::int32_t x, std::int32_t y, std::string_view text);
// The width and cell height of Text in the selected font, logical units.
SIZE GetTextExtent(HDC dc, std::string_view text);
bool GetTextMetrics(HDC dc, TEXTMETRIC& out);

// Lines -----------------------------------------------------------------------

// MoveTo answers the previous position.
POINT MoveTo(HDC dc, std::int32_t x, std::int32_t y);
bool LineTo(HDC dc, std::int32_t x, std::int32_t y);

// Bitmaps ---------------------------------------------------------------------

// Reads the header at the start of an info block; false when the block is
// shorter than 40 bytes or its biSize is below 40 (older header forms).
bool ReadBitmapInfoHeader(std::span<const std::uint8_t> info, BITMAPINFOHEADER& out);

// A device bitmap from a device-independent one. Info is the whole info
// block (header, then colour table); Bits the pixel block. Rows are padded
// to 32 bits, bottom-up for a positive height and top-down for a negative
// one; 1, 4, 8 and 24 bits per pixel, uncompressed, with RGB colour tables.
// Without CBM_INIT in Init the bitmap starts black and Bits is not read.
// Nothing outside either block is read: a colour table that does not fit
// Info or rows that do not fit Bits give nullptr, as do widths or heights
// of 0 or beyond 32767.
HBITMAP CreateDIBitmap(HDC dc, std::span<const std::uint8_t> info, std::uint32_t init,
                       std::span<const std::uint8_t> bits, unsigned usage);

// A black bitmap of the given size, compatible with Dc.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

// Copies a block of pixels from the source context's bitmap to Dest
// without scaling: Width and Height are logical units of Dest, and the same
// number of device pixels is taken from Source at its (SourceX, SourceY).
// Only SRCCOPY is supported.
bool BitBlt(HDC dest, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
            HDC source, std::int32_t sourceX, std::int32_t sourceY, std::uint32_t rop);

}  // namespace platform
