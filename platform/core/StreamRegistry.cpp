#include "platform/StreamRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace platform {
namespace {

struct Registry {
  std::map<std::uint16_t, LoadFunction> loaders;
  std::map<std::type_index, std::uint16_t> numbers;
  // The numbers found so far by the address of the class's type_info: a
  // save puts hundreds of thousands of objects of a dozen classes, and
  // comparing type names costs more than the rest of the write.
  std::unordered_map<const std::type_info*, std::uint16_t> found;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

[[noreturn]] void RegistrationFault(const char* what, std::uint16_t number, const std::type_info& type) {
  std::fprintf(stderr, "Runtime error 212: stream type %u (%s): %s\n", number, type.name(), what);
  std::abort();
}

}  // namespace

void RegisterType(std::uint16_t number, const std::type_info& type, LoadFunction load) {
  Registry& r = TheRegistry();
  if (number == 0) RegistrationFault("type number 0 is reserved for nil", number, type);
  if (r.loaders.count(number)) RegistrationFault("type number registered twice", number, type);
  if (r.numbers.count(type)) RegistrationFault("class registered twice", number, type);
  r.loaders[number] = load;
  r.numbers[type] = number;
  r.found.clear();
}

bool IsRegistered(std::uint16_t number) { return TheRegistry().loaders.count(number) != 0; }

std::uint16_t TypeNumberOf(const std::type_info& type) {
  Registry& r = TheRegistry();
  if (auto hit = r.found.find(&type); hit != r.found.end()) return hit->second;
  auto it = r.numbers.find(type);
  if (it == r.numbers.end()) return 0;
  r.found.emplace(&type, it->second);
  return it->second;
}

LoadFunction LoaderOf(std::uint16_t number) {
  auto& loaders = TheRegistry().loaders;
  auto it = loaders.find(number);
  return it == loaders.end() ? nullptr : it->second;
}

std::int16_t ClassIdentification(const std::type_info& type) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (const char* p = type.name(); *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
  return static_cast<std::int16_t>((h >> 16) ^ (h & 0xFFFF));
}

}  // namespace platform
