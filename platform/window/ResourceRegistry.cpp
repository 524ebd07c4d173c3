/*
 * Keeps registered resource texts and answers lookups by name with parsed templates. Registration
 * only stores the text; the first lookup parses all of them into one set and indexes it by name.
 * Registering after that empties the set and the indexes, so the next lookup parses everything
 * again, and template pointers handed out earlier end with the old set.
 */
#include <cstdio>
#include <map>

#include "platform/Resources.h"

namespace platform {
namespace {

struct Registry {
  std::vector<std::pair<std::string, std::string>> texts;  // origin, text
  bool parsed = false;
  TResourceSet set;
  std::map<std::string, const TDialogTemplate*> dialogs;
  std::map<std::string, const TMenuTemplate*> menus;
  std::map<std::string, const TAcceleratorTemplate*> accelerators;
  std::map<std::string, const TIconTemplate*> icons;
};

// A function-local static is constructed at the first call, so a static initialiser in another
// file finds the registry ready.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Parsed on first use: registration runs during static initialisation,
// before anyone could report an error.
Registry& Parsed() {
  Registry& r = TheRegistry();
  if (r.parsed) return r;
  r.parsed = true;
  for (const auto& [origin, text] : r.texts) {
    std::string error = ParseResources(text, origin, r.set);
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
  }
  // The maps point into the set, so they are filled only after the last text is parsed, when the
  // set no longer grows. Of two entries with the same name, emplace keeps the first.
  for (const auto& d : r.set.Dialogs) r.dialogs.emplace(d.Name, &d);
  for (const auto& m : r.set.Menus) r.menus.emplace(m.Name, &m);
  for (const auto& a : r.set.Accelerators) r.accelerators.emplace(a.Name, &a);
  for (const auto& i : r.set.Icons) r.icons.emplace(i.Name, &i);
  return r;
}

template <class T>
const T* Find(const std::map<std::string, const T*>& map, const ResourceId& id) {
  auto it = map.find(id.Key());
  return it == map.end() ? nullptr : it->second;
}

}  // namespace

void RegisterResourceText(const char* origin, const char* text, std::size_t size) {
  Registry& r = TheRegistry();
  // An origin registers once: a repeat is ignored even if its text differs.
  for (const auto& entry : r.texts)
    if (entry.first == origin) return;
  r.texts.emplace_back(origin, std::string(text, size));
  if (r.parsed) {
    // Late registration (a library loaded after first use): start over.
    r.parsed = false;
    r.set = {};
    r.dialogs.clear();
    r.menus.clear();
    r.accelerators.clear();
    r.icons.clear();
  }
}

const TDialogTemplate* FindDialogTemplate(const ResourceId& id) { return Find(Parsed().dialogs, id); }
const TMenuTemplate* FindMenuTemplate(const ResourceId& id) { return Find(Parsed().menus, id); }
const TAcceleratorTemplate* FindAcceleratorTemplate(const ResourceId& id) {
  return Find(Parsed().accelerators, id);
}

const TIconTemplate* FindIconTemplate(const ResourceId& id) { return Find(Parsed().icons, id); }

std::vector<const TDialogTemplate*> AllDialogTemplates() {
  std::vector<const TDialogTemplate*> all;
  for (const auto& d : Parsed().set.Dialogs) all.push_back(&d);
  return all;
}

}  // namespace platform
