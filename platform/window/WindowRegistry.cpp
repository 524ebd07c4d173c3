/*
 * Maps opaque HWND numbers to toolkit windows and back, and converts fonts and text between the
 * two sides. RegisterWindow creates a record that both maps then reach, and RegisterClient adds a
 * second toolkit window leading to the same record. Lookups go through FindRecord or RecordOf, and
 * give null for anything unregistered. A destroy event or a direct ForgetWindow call removes the
 * entries again, children before parents.
 */
#include <memory>
#include <unordered_map>

#include "WindowRecord.h"
#include "platform/Cp1252.h"
#include "platform/Window.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform::internal {
void ForgetMenuState(WindowRecord& frame);
namespace {

struct Registry {
  std::uintptr_t nextHandle = 1;
  // Owns the records; byWindow only borrows them, so an entry there must go before its record
  // does.
  std::unordered_map<HWND, std::unique_ptr<WindowRecord>> byHandle;
  std::unordered_map<const wxWindow*, WindowRecord*> byWindow;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

FontResolver& TheFontResolver() {
  static FontResolver resolver;
  return resolver;
}

FontHandleMaker& TheFontHandleMaker() {
  static FontHandleMaker maker;
  return maker;
}

void ForgetOne(wxWindow* window) {
  Registry& r = TheRegistry();
  auto it = r.byWindow.find(window);
  if (it == r.byWindow.end()) return;
  WindowRecord* record = it->second;
  r.byWindow.erase(it);
  // A client panel answers to its top-level window's record, which stays
  // until the top-level window itself is forgotten (after its children).
  if (record->window != window) {
    // Without this, ToolkitClientOf would go on returning the destroyed panel.
    record->client = nullptr;
    return;
  }
  // Still set only if the client was not forgotten first; its entry would otherwise point to a
  // freed record.
  if (record->client) r.byWindow.erase(record->client);
  // Detaches only an object that still holds this handle, so one since bound to another window
  // keeps its own.
  if (record->object && record->object->HWindow() == record->handle) record->object->DetachHandle();
  if (record->menu) ForgetMenuState(*record);
  // Frees the record, so every other use of it comes earlier.
  r.byHandle.erase(record->handle);
}

void ForgetTree(wxWindow* window) {
  for (wxWindow* child : window->GetChildren()) ForgetTree(child);
  ForgetOne(window);
}

}  // namespace

WindowRecord* FindRecord(HWND window) {
  if (!window) return nullptr;
  Registry& r = TheRegistry();
  auto it = r.byHandle.find(window);
  return it == r.byHandle.end() ? nullptr : it->second.get();
}

WindowRecord* RecordOf(const wxWindow* window) {
  Registry& r = TheRegistry();
  auto it = r.byWindow.find(window);
  return it == r.byWindow.end() ? nullptr : it->second;
}

// Starts at the window itself, so an unregistered child yields the handle of its nearest
// registered ancestor.
HWND HandleAtOrAbove(const wxWindow* window) {
  for (; window; window = window->GetParent())
    if (WindowRecord* r = RecordOf(window)) return r->handle;
  return nullptr;
}

WindowRecord& RegisterWindow(wxWindow* window, WindowKind kind) {
  Registry& r = TheRegistry();
  auto record = std::make_unique<WindowRecord>();
  // Counts 1, 2, 3 and so on: never null, and a forgotten window's number is not handed out again.
  record->handle = reinterpret_cast<HWND>(r.nextHandle++);
  record->window = window;
  record->kind = kind;
  // Taken before the move below empties the pointer; the record itself stays put when the maps
  // grow.
  WindowRecord& ref = *record;
  r.byWindow[window] = &ref;
  r.byHandle[ref.handle] = std::move(record);
  window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
    // Destroy events also travel up from child windows, and those must not remove this window's
    // record.
    if (event.GetEventObject() == window) ForgetWindow(window);
    event.Skip();
  });
  return ref;
}

void RegisterClient(WindowRecord& record, wxWindow* client) {
  record.client = client;
  TheRegistry().byWindow[client] = &record;
}

void ForgetWindow(wxWindow* window) { ForgetTree(window); }

wxWindow* ToolkitWindowOf(HWND window) {
  WindowRecord* record = FindRecord(window);
  return record ? record->window : nullptr;
}

wxWindow* ToolkitClientOf(HWND window) {
  WindowRecord* record = FindRecord(window);
  if (!record) return nullptr;
  // A window without a client panel serves as its own client.
  return record->client ? record->client : record->window;
}

// Unlike HandleAtOrAbove, does not climb to parents.
HWND HandleOfToolkitWindow(const wxWindow* window) {
  WindowRecord* record = RecordOf(window);
  return record ? record->handle : nullptr;
}

void SetFontResolver(FontResolver resolver) { TheFontResolver() = std::move(resolver); }
const wxFont* ResolveFont(WPARAM font) {
  // Gives null until a resolver is set.
  return TheFontResolver() ? TheFontResolver()(font) : nullptr;
}
void SetFontHandleMaker(FontHandleMaker maker) { TheFontHandleMaker() = std::move(maker); }
WPARAM MakeFontHandle(const wxFont& font) {
  return TheFontHandleMaker() ? TheFontHandleMaker()(font) : 0;
}

wxString ToToolkit(std::string_view cp1252) { return wxString::FromUTF8(Cp1252ToUtf8(cp1252)); }
std::string FromToolkit(const wxString& text) {
  // Named so that the buffer outlives the view passed on; "é" is the bytes C3 A9 here and E9 in
  // the result.
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return Utf8ToCp1252(std::string_view(utf8.data(), utf8.length()));
}

}  // namespace platform::internal

namespace platform {

TWindowsObject* WindowObjectOf(HWND window) {
  internal::WindowRecord* record = internal::FindRecord(window);
  return record ? record->object : nullptr;
}

}  // namespace platform
