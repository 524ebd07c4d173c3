// The POSTNET bar code printed above an envelope's delivery address: the
// digits found in the address (ZIP code, ZIP+4, the two delivery-point
// digits of the house number) with their check digit, the pattern of full
// and half bars, and its drawing in twips, upright or turned 90 degrees
// left or right with the text. Drawing keeps the bar code clear of the
// envelope's far edge by moving the whole address block's position.
//
// Positions are distances down from the top of the page (positive); the
// routines draw at y = minus that distance on a device context in MM_TWIPS.
#pragma once

#include <cstdint>

#include "platform/FixedString.h"
#include "platform/GdiTypes.h"

// What the bar code adds to the height of the address block: 180 of bars
// and 135 of gap before the first address line.
inline constexpr std::int32_t kBarCodeHeight = 315;
std::int32_t BarCodeHeight();

// The digits for an address text (lines CR LF apart), check digit included:
// 6, 10 or 12 characters, or empty when the text holds no ZIP code. Trailing
// spaces and line breaks are cut from the caller's text first (a text of
// fewer than 5 characters is left alone). Only the characters 0 to 9 count
// as digits of the ZIP code, the ZIP+4 and the house number: a bar code
// with missing bars would not be valid on mail.
platform::ShortString ZipBarDigits(char* address);
// Appends the digit that makes the sum of all digits a multiple of ten.
void AddCheckDigit(platform::ShortString& digits);
// '1' for a full bar, '0' for a half bar: a frame bar, five bars per digit,
// a frame bar. Characters other than digits add no bars.
platform::ShortString BarCodePattern(const platform::ShortString& digits);

// Upright: the bars' left end at X, their top at Y. X first moves left when
// the digits (340 twips each) would end closer than 1080 to EnvWidth; Y
// moves down past the bar code when one is drawn.
void DrawBarCode(platform::HDC dc, const platform::ShortString& digits, std::int32_t& x,
                 std::int32_t& y, std::int32_t envWidth);
// Text turned left (reading upward): the bar code runs up the page from Y,
// the bars' tops at X. Y first moves down so that it ends 1080 below the top
// of the page; X moves right past the bar code when one is drawn.
void DrawBarCodeLeft(platform::HDC dc, const platform::ShortString& digits, std::int32_t& x,
                     std::int32_t& y);
// Text turned right (reading downward): the bar code runs down the page
// from Y, the bars' tops at X; EnvWidth lies along the page's height. Y
// first moves up to keep 1080 from EnvWidth; X moves left past the bar code
// when one is drawn.
void DrawBarCodeRight(platform::HDC dc, const platform::ShortString& digits, std::int32_t& x,
                      std::int32_t& y, std::int32_t envWidth);
