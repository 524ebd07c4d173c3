// Private: the text of a window by its kind, in Windows-1252 with CR LF
// line ends, whatever the toolkit keeps.
#pragma once

#include <string>
#include <string_view>

#include "WindowRecord.h"

namespace platform::internal {

void SetControlText(WindowRecord& record, std::string_view text);
std::string GetControlText(const WindowRecord& record);

// Edits: the toolkit's positions count a line end as one character, the
// old platform's as two (CR LF).
int EditLength(const WindowRecord& record);
void EditGetSelection(const WindowRecord& record, int& start, int& end);
void EditSetSelection(WindowRecord& record, int start, int end);
// Replaces the selection with text, taking only what fits the limit.
// Returns false when nothing could be taken.
bool EditReplaceSelection(WindowRecord& record, std::string_view text);
// The text the edit would hold if ch were typed now (for validators).
std::string EditTextAfterTyping(const WindowRecord& record, char ch);
// The character as the edit's case style makes it.
char EditCased(const WindowRecord& record, char ch);

}  // namespace platform::internal
