/*
 * Translates key codes between the toolkit and the old platform in both directions. Letters,
 * digits, function keys and numpad digits are worked out by offset, and the remaining keys come
 * from one table that both functions search from the top.
 */
#include "KeyCodes.h"

#include <wx/defs.h>

#include "platform/VirtualKeys.h"

namespace platform::internal {
namespace {

struct Pair {
  int toolkit;
  int vk;
};

// The order matters where a virtual key appears twice, since ToolkitKeyOf takes the first match:
// VK_RETURN gives WXK_RETURN and not WXK_NUMPAD_ENTER, VK_HOME gives WXK_HOME. A numpad variant
// moved above its main key would change that answer.
constexpr Pair kKeys[] = {
    {WXK_BACK, VK_BACK}, {WXK_TAB, VK_TAB}, {WXK_RETURN, VK_RETURN}, {WXK_NUMPAD_ENTER, VK_RETURN},
    {WXK_ESCAPE, VK_ESCAPE}, {WXK_SPACE, VK_SPACE}, {WXK_DELETE, VK_DELETE}, {WXK_SHIFT, VK_SHIFT},
    {WXK_CONTROL, VK_CONTROL}, {WXK_ALT, VK_MENU}, {WXK_PAUSE, VK_PAUSE}, {WXK_CAPITAL, VK_CAPITAL},
    {WXK_PAGEUP, VK_PRIOR}, {WXK_PAGEDOWN, VK_NEXT}, {WXK_END, VK_END}, {WXK_HOME, VK_HOME},
    {WXK_LEFT, VK_LEFT}, {WXK_UP, VK_UP}, {WXK_RIGHT, VK_RIGHT}, {WXK_DOWN, VK_DOWN},
    {WXK_SELECT, VK_SELECT}, {WXK_PRINT, VK_PRINT}, {WXK_EXECUTE, VK_EXECUTE},
    {WXK_SNAPSHOT, VK_SNAPSHOT}, {WXK_INSERT, VK_INSERT}, {WXK_HELP, VK_HELP},
    {WXK_NUMPAD_MULTIPLY, VK_MULTIPLY}, {WXK_MULTIPLY, VK_MULTIPLY}, {WXK_NUMPAD_ADD, VK_ADD},
    {WXK_ADD, VK_ADD}, {WXK_NUMPAD_SUBTRACT, VK_SUBTRACT}, {WXK_SUBTRACT, VK_SUBTRACT},
    {WXK_NUMPAD_DECIMAL, VK_DECIMAL}, {WXK_DECIMAL, VK_DECIMAL}, {WXK_NUMPAD_DIVIDE, VK_DIVIDE},
    {WXK_DIVIDE, VK_DIVIDE}, {WXK_NUMLOCK, VK_NUMLOCK}, {WXK_SCROLL, VK_SCROLL},
    {WXK_NUMPAD_HOME, VK_HOME}, {WXK_NUMPAD_END, VK_END}, {WXK_NUMPAD_LEFT, VK_LEFT},
    {WXK_NUMPAD_RIGHT, VK_RIGHT}, {WXK_NUMPAD_UP, VK_UP}, {WXK_NUMPAD_DOWN, VK_DOWN},
    {WXK_NUMPAD_PAGEUP, VK_PRIOR}, {WXK_NUMPAD_PAGEDOWN, VK_NEXT}, {WXK_NUMPAD_DELETE, VK_DELETE},
    {WXK_NUMPAD_INSERT, VK_INSERT},
};

}  // namespace

int VirtualKeyOf(int key) {
  // Both cases of a letter share one virtual key, so the way back through ToolkitKeyOf gives the
  // capital.
  if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;
  // Both ranges run without gaps, so the distance from F1 carries over: F5 is 4 past it on either
  // side.
  if (key >= WXK_F1 && key <= WXK_F24) return VK_F1 + (key - WXK_F1);
  if (key >= WXK_NUMPAD0 && key <= WXK_NUMPAD9) return VK_NUMPAD0 + (key - WXK_NUMPAD0);
  for (const Pair& p : kKeys)
    if (p.toolkit == key) return p.vk;
  return 0;
}

int ToolkitKeyOf(int vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
  if (vk >= VK_F1 && vk <= VK_F24) return WXK_F1 + (vk - VK_F1);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return WXK_NUMPAD0 + (vk - VK_NUMPAD0);
  for (const Pair& p : kKeys)
    if (p.vk == vk) return p.toolkit;
  return 0;
}

}  // namespace platform::internal
