// The root of the class library's objects, and the two-step creation that
// lets a constructor's virtual call reach the descendant.
//
// In the old class library a constructor could call a virtual operation and
// the descendant's replacement ran (a list's constructor ends by making
// itself the current list of its kind, and the record lists replace that
// step). A C++ constructor only reaches its own class's version. So:
//
//   * a constructor does only what its own class needs;
//   * what the old constructor did through a virtual call at its end goes
//     into AfterConstruction(), which the most-derived object receives once
//     it is complete;
//   * objects whose class relies on that are made with platform::New<T>(...)
//     (for a new object) or read with TStream::Get (for a stored one); both
//     call AfterConstruction() on the finished object.
//
//   class TDataList : public platform::TSortedCollection {
//    public:
//     TDataList(int limit, int delta);          // Init
//     explicit TDataList(platform::TStream& s); // Load
//     void AfterConstruction() override { MakeCurrent(); }
//     virtual void MakeCurrent() {}
//   };
//   class TPersonList : public TDataList { void MakeCurrent() override; };
//
//   auto list = platform::New<TPersonList>();  // TPersonList::MakeCurrent runs
//
// A class that overrides AfterConstruction calls its base's version first
// unless it means to replace it.
#pragma once

#include <memory>
#include <utility>

namespace platform {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
  virtual ~TObject() = default;

  // Runs once on the complete object; see above.
  virtual void AfterConstruction() {}
};

template <class T, class... Args>
std::unique_ptr<T> New(Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  object->AfterConstruction();
  return object;
}

}  // namespace platform
