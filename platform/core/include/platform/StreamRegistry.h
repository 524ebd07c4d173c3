// The stream type registry: each stored class is registered once at start
// under a 16-bit type number, with its load constructor. Put finds the
// number of an object's exact class; Get builds an object of the class
// registered under the number read (through platform::New's two-step
// creation, so the object's AfterConstruction runs; see platform/Object.h).
//
// Registering the number 0, a number already registered or a class already
// registered stops the program: it is a fault of the program's start.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "platform/Object.h"
#include "platform/Stream.h"

namespace platform {

using LoadFunction = std::unique_ptr<TStreamable> (*)(TStream& s);

void RegisterType(std::uint16_t number, const std::type_info& type, LoadFunction load);

template <class T>
void RegisterType(std::uint16_t number) {
  RegisterType(number, typeid(T),
               [](TStream& s) -> std::unique_ptr<TStreamable> { return New<T>(s); });
}

bool IsRegistered(std::uint16_t number);
// 0 when the class is not registered.
std::uint16_t TypeNumberOf(const std::type_info& type);
LoadFunction LoaderOf(std::uint16_t number);  // nullptr when not registered
// What stPutError records for an unregistered class: a 16-bit digest of
// its name, the same for the same class within one build.
std::int16_t ClassIdentification(const std::type_info& type);

}  // namespace platform
