// Object references and the sorted collection's stored form, against bytes
// made by hand.
#include "platform/MemoryStream.h"
#include "platform/SortedCollection.h"
#include "platform/StreamRegistry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform;
using Bytes = std::vector<std::uint8_t>;

// Type numbers are stored low byte first, so 0x7001 shows as 01 70 in the byte lists below.
constexpr std::uint16_t kItemType = 0x7001;
constexpr std::uint16_t kListType = 0x7002;
constexpr std::uint16_t kCurrentListType = 0x7003;

// The smallest stored object: a version byte and a four-byte key, which makes seven bytes with the
// type number in front.
class TItem : public TStreamable {
 public:
  explicit TItem(std::int32_t key) : key(key) {}
  explicit TItem(TStream& s) {
    // The version is not used, but it has to be read or the key would start one byte too early.
    s.ReadByte();
    key = s.ReadLong();
  }
  void Store(TStream& s) override {
    s.WriteByte(0);
    s.WriteLong(key);
  }
  std::int32_t key = 0;
};

// The loading constructor and Store must mirror each other: the base's part first, then this
// class's own version byte. A descendant appends its bytes behind these.
class TItemList : public TSortedCollection {
 public:
  TItemList(int limit, int delta) : TSortedCollection(limit, delta) {}
  // IsItemOf<TItem> is the check for loaded items. Compare and Item depend on it, because they
  // cast without a test.
  explicit TItemList(TStream& s) : TSortedCollection(s, IsItemOf<TItem>) { version = s.ReadByte(); }
  void Store(TStream& s) override {
    TSortedCollection::Store(s);
    s.WriteByte(0);
  }
  int Compare(const TStreamable& a, const TStreamable& b) const override {
    // The casts are unchecked, so an item that is not a TItem must not reach this list. The keys
    // are compared and not subtracted, since the difference of two distant 32-bit keys can
    // overflow.
    std::int32_t ka = static_cast<const TItem&>(a).key;
    std::int32_t kb = static_cast<const TItem&>(b).key;
    return ka < kb ? -1 : ka > kb ? 1 : 0;
  }
  // Runs when the object is complete, so the virtual call reaches a descendant's MakeCurrent.
  // Called from this class's constructor, it would reach the empty one below.
  void AfterConstruction() override { MakeCurrent(); }
  virtual void MakeCurrent() {}
  TItem* Item(int i) const { return static_cast<TItem*>(At(i)); }
  // Stays 0xFF until the loading constructor replaces it, so a 0 shows that a stored version was
  // taken.
  std::uint8_t version = 0xFF;
};

// Does not own the list, and is not cleared when the list is destroyed; a test resets it before
// relying on it.
TItemList* gCurrentList = nullptr;

// Replaces the step that the base's constructors end with.
class TCurrentList : public TItemList {
 public:
  TCurrentList() : TItemList(4, 4) {}
  explicit TCurrentList(TStream& s) : TItemList(s) {}
  void MakeCurrent() override { gCurrentList = this; }
};

class TUnregistered : public TStreamable {
 public:
  TUnregistered() = default;
  explicit TUnregistered(TStream&) {}
  // The byte 0xEE in an output would show that Store ran although the class has no type number.
  void Store(TStream& s) override { s.WriteByte(0xEE); }
};

// The shape of an empty phone book: a root with two version bytes and four
// lists, each a list class of its own that adds its own version byte.
template <std::uint16_t Number>
class TNumberedList : public TItemList {
 public:
  // Number serves to make each list a class of its own, since one class cannot be registered under
  // two numbers. Nothing ties it to the stored number; SetUp has to pass the same value again.
  TNumberedList(int limit, int delta) : TItemList(limit, delta) {}
  // The base constructor has already taken its version byte, so this reads the second of the two
  // that end the list.
  explicit TNumberedList(TStream& s) : TItemList(s) { s.ReadByte(); }
  void Store(TStream& s) override {
    TItemList::Store(s);
    s.WriteByte(0);
  }
};

// The order of the array is the stored order, and the constructor's limits and deltas go into the
// bytes, so a change to either breaks the expected bytes of the empty book.
class TRoot : public TStreamable {
 public:
  TRoot() {
    lists[0] = New<TNumberedList<0x1112>>(256, 16);
    lists[1] = New<TNumberedList<0x1132>>(256, 16);
    lists[2] = New<TNumberedList<0x1103>>(256, 16);
    lists[3] = New<TNumberedList<0x1121>>(64, 8);
  }
  explicit TRoot(TStream& s) {
    s.ReadByte();
    s.ReadByte();
    // Asking for TItemList accepts the numbered classes derived from it, so one loop loads four
    // different types.
    for (auto& list : lists) list = s.GetAs<TItemList>();
  }
  void Store(TStream& s) override {
    s.WriteByte(0);
    s.WriteByte(0);
    // Put gets a plain pointer and the root keeps ownership. A null slot would be stored as type
    // number zero.
    for (auto& list : lists) s.Put(list.get());
  }
  std::unique_ptr<TItemList> lists[4];
};

// Registration lasts for the whole process, and registering a number or a class twice stops the
// program. It is therefore done once, before the tests run, and not in a fixture that would repeat
// it.
class Registered : public ::testing::Environment {
 public:
  void SetUp() override {
    RegisterType<TItem>(kItemType);
    RegisterType<TItemList>(kListType);
    RegisterType<TCurrentList>(kCurrentListType);
    RegisterType<TNumberedList<0x1112>>(0x1112);
    RegisterType<TNumberedList<0x1132>>(0x1132);
    RegisterType<TNumberedList<0x1103>>(0x1103);
    RegisterType<TNumberedList<0x1121>>(0x1121);
    RegisterType<TRoot>(0x11FF);
  }
};
// The variable exists so that the call runs during static initialisation, before main starts the
// tests. The test framework takes ownership of the environment and deletes it.
const auto* const gRegistered = ::testing::AddGlobalTestEnvironment(new Registered);

std::unique_ptr<TStreamable> Item(std::int32_t key) { return std::make_unique<TItem>(key); }

// A list of two items stored out of key order: Count 2, Limit 4, Delta 2.
const Bytes kTwoItemList = {
    0x02, 0x70,              // TItemList
    0x02, 0x00,              // Count
    0x04, 0x00,              // Limit
    0x02, 0x00,              // Delta
    0x01, 0x70, 0x00, 0x05, 0x00, 0x00, 0x00,  // TItem, version 0, key 5
    0x01, 0x70, 0x00, 0x03, 0x00, 0x00, 0x00,  // TItem, version 0, key 3
    0x00,                    // Duplicates
    0x00,                    // the list's own version byte
};

TEST(ObjectReference, ReadsAndWritesTheStoredBytes) {
  TMemoryStream in(kTwoItemList);
  auto list = in.GetAs<TItemList>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(in.Status(), stOk);
  // Ending exactly at the last byte shows that both version bytes and the Duplicates byte were
  // consumed.
  EXPECT_EQ(in.GetPos(), static_cast<std::int64_t>(kTwoItemList.size()));
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->Item(0)->key, 5);  // the stored order, not re-sorted
  EXPECT_EQ(list->Item(1)->key, 3);
  EXPECT_EQ(list->Limit(), 4);
  EXPECT_EQ(list->Delta(), 2);
  EXPECT_EQ(list->version, 0);

  TMemoryStream out;
  out.Put(list.get());
  // Limit and Delta must survive as well as the items, or the stored form would differ from what
  // was read.
  EXPECT_EQ(out.Bytes(), kTwoItemList);
}

TEST(ObjectReference, AnEmptyBookIsFortyEightBytes) {
  // The root takes four bytes, its type number and two versions. A list takes eleven: type number
  // 2, Count, Limit and Delta 6, Duplicates 1 and two versions. That makes 4 + 4 * 11 = 48.
  const Bytes kEmptyBook = {
      0xFF, 0x11, 0x00, 0x00,
      0x12, 0x11, 0x00, 0x00, 0x00, 0x01, 0x10, 0x00, 0x00, 0x00, 0x00,
      0x32, 0x11, 0x00, 0x00, 0x00, 0x01, 0x10, 0x00, 0x00, 0x00, 0x00,
      0x03, 0x11, 0x00, 0x00, 0x00, 0x01, 0x10, 0x00, 0x00, 0x00, 0x00,
      0x21, 0x11, 0x00, 0x00, 0x40, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00,
  };
  TRoot book;
  TMemoryStream out;
  out.Put(&book);
  EXPECT_EQ(out.Bytes(), kEmptyBook);

  TMemoryStream in(kEmptyBook);
  auto back = in.GetAs<TRoot>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(in.Status(), stOk);
  ASSERT_NE(back->lists[3], nullptr);
  EXPECT_EQ(back->lists[3]->Limit(), 64);
  EXPECT_EQ(back->lists[3]->Delta(), 8);
  TMemoryStream again;
  again.Put(back.get());
  EXPECT_EQ(again.Bytes(), kEmptyBook);
}

TEST(ObjectReference, EveryCutFailsCleanly) {
  TRoot book;
  (void)book.lists[0]->Insert(Item(7));
  TMemoryStream whole;
  whole.Put(&book);
  const Bytes& bytes = whole.Bytes();
  // The book with one item is 48 + 7 = 55 bytes long, so n runs from 0 to 54. The full length is
  // left out because it would succeed.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    TMemoryStream out;
    out.SetWriteLimit(n);
    out.Put(&book);
    EXPECT_EQ(out.Status(), stWriteError) << n;

    TMemoryStream in(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
    auto back = in.Get();
    // Just the status is checked, since a cut inside a list can still hand back a partly read
    // object.
    EXPECT_EQ(in.Status(), stReadError) << n;
  }
}

TEST(ObjectReference, NilIsTypeNumberZero) {
  TMemoryStream out;
  out.Put(nullptr);
  EXPECT_EQ(out.Bytes(), (Bytes{0, 0}));
  TMemoryStream in(Bytes{0, 0});
  EXPECT_EQ(in.Get(), nullptr);
  EXPECT_EQ(in.Status(), stOk);
}

TEST(ObjectReference, UnregisteredNumberIsAGetError) {
  TMemoryStream in(Bytes{0x34, 0x12, 0x00});
  EXPECT_EQ(in.Get(), nullptr);
  EXPECT_EQ(in.Status(), stGetError);
  EXPECT_EQ(in.ErrorInfo(), 0x1234);
  TMemoryStream high(Bytes{0x00, 0xF8});  // a number above 0x7FFF shows as negative info
  EXPECT_EQ(high.Get(), nullptr);
  // The info is a signed 16-bit number, in which 0xF800 reads as -2048; the cast brings the type
  // number back.
  EXPECT_EQ(static_cast<std::uint16_t>(high.ErrorInfo()), 0xF800);
}

TEST(ObjectReference, UnregisteredClassIsAPutErrorAndWritesNothing) {
  TUnregistered object;
  TMemoryStream out;
  out.WriteByte(1);
  out.Put(&object);
  // The stream has failed by now, so this byte is dropped. The output keeps the 1 from before the
  // failure, with no type number and no 0xEE behind it.
  out.WriteByte(2);
  EXPECT_EQ(out.Status(), stPutError);
  EXPECT_EQ(out.ErrorInfo(), ClassIdentification(typeid(TUnregistered)));
  EXPECT_EQ(out.Bytes(), (Bytes{1}));
}

TEST(ObjectReference, GetAsRefusesAnotherClass) {
  TMemoryStream in(Bytes{0x01, 0x70, 0x00, 0x05, 0x00, 0x00, 0x00});
  // The bytes are a complete, valid TItem, so the refusal comes from its class alone, and the info
  // names the type that was found.
  EXPECT_EQ(in.GetAs<TItemList>(), nullptr);
  EXPECT_EQ(in.Status(), stGetError);
  EXPECT_EQ(in.ErrorInfo(), kItemType);
}

TEST(ObjectReference, LoadReachesTheDescendantsConstructionStep) {
  gCurrentList = nullptr;
  Bytes bytes = kTwoItemList;
  // Changing the low byte turns 0x7002 into 0x7003. The remaining bytes still fit, because
  // TCurrentList stores nothing of its own.
  bytes[0] = 0x03;  // TCurrentList
  TMemoryStream in(bytes);
  auto list = in.GetAs<TItemList>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(gCurrentList, list.get());
  EXPECT_EQ(gCurrentList->Count(), 2);  // complete when it became current

  // New has to end with the same step as a load; a plain constructor call would not show that.
  auto made = New<TCurrentList>();
  EXPECT_EQ(gCurrentList, made.get());
}

TEST(ObjectReference, DeepNestingFailsCleanly) {
  Bytes bytes;
  for (int i = 0; i < 1000; ++i) {  // lists inside lists inside lists ...
    // A list with Count 1, Limit 1 and Delta 1, whose single item is the next header. No level
    // ever gets to its closing bytes.
    Bytes header = {0x02, 0x70, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00};
    bytes.insert(bytes.end(), header.begin(), header.end());
  }
  TMemoryStream in(bytes);
  auto outer = in.Get();  // the outer lists come back, partly read
  // Running out of data would give stReadError, and the first failure stays, so stGetError shows
  // that reading stopped before the last header was used up.
  EXPECT_EQ(in.Status(), stGetError);
  EXPECT_EQ(in.ErrorInfo(), kListType);
}

TEST(ObjectReference, RegistrationFaultsStopTheProgram) {
  // This style starts the test program anew for each death test, so the child registers the types
  // itself before it reaches the faulty call.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Three separate faults: zero is kept for nil, kItemType is taken by another class, and TItem
  // already has a number although 0x7FFF is free.
  EXPECT_DEATH(RegisterType<TUnregistered>(0), "212");
  EXPECT_DEATH(RegisterType<TUnregistered>(kItemType), "212");
  EXPECT_DEATH(RegisterType<TItem>(0x7FFF), "212");
}

TEST(SortedCollection, DamagedCountsPlaceNoItem) {
  struct Case { std::int16_t count, limit; };
  // Some cases break the sign or the order, such as -1 or 3 over 2. In others, 16381 and 32767,
  // the count agrees with the limit and must be refused all the same.
  for (Case c : {Case{16381, 16381}, Case{-1, 4}, Case{3, 2}, Case{1, -5}, Case{32767, 32767}}) {
    Bytes bytes = {0x02, 0x70,
                   static_cast<std::uint8_t>(c.count), static_cast<std::uint8_t>(c.count >> 8),
                   static_cast<std::uint8_t>(c.limit), static_cast<std::uint8_t>(c.limit >> 8),
                   0x10, 0x00};
    // Three valid items follow, enough for the case of 3 over 2, so the failure there has to come
    // from the header and not from missing data.
    for (int i = 0; i < 3; ++i) bytes.insert(bytes.end(), {0x01, 0x70, 0x00, 1, 0, 0, 0});
    bytes.insert(bytes.end(), {0, 0});
    TMemoryStream in(bytes);
    auto list = in.GetAs<TItemList>();
    EXPECT_EQ(in.Status(), stGetError) << c.count << "/" << c.limit;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 0);
  }
}

TEST(SortedCollection, LimitAboveTheMaximumIsCut) {
  // Limit is FF 7F, 32767, with a Count of 0. A limit that is merely too large is lowered and the
  // load succeeds, unlike the damaged counts above.
  TMemoryStream in(Bytes{0x02, 0x70, 0, 0, 0xFF, 0x7F, 0x10, 0, 0, 0});
  auto list = in.GetAs<TItemList>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(in.Status(), stOk);
  EXPECT_EQ(list->Limit(), kMaxCollectionSize);
}

TEST(SortedCollection, ItemsOfTheWrongKindFailTheLoad) {
  // Item 2 is nil, then an item that is itself a list.
  const Bytes nilItem = {0x02, 0x70, 2, 0, 2, 0, 2, 0, 0x01, 0x70, 0, 7, 0, 0, 0, 0, 0, 0, 0};
  // The inner list is registered and well formed; it fails because it is not a TItem.
  const Bytes listItem = {0x02, 0x70, 1, 0, 1, 0, 1, 0, 0x02, 0x70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (const Bytes& bytes : {nilItem, listItem}) {
    TMemoryStream in(bytes);
    auto list = in.GetAs<TItemList>();
    EXPECT_EQ(in.Status(), stGetError);
    ASSERT_NE(list, nullptr);
    // The item read before the nil may stay in the list, so the count is 0 or 1.
    EXPECT_LE(list->Count(), 1);
  }
}

TEST(SortedCollection, ATruncatedListKeepsWhatWasRead) {
  // Eighteen bytes are the type number and header (8), the first item (7) and three bytes of the
  // second, which breaks off before its key.
  Bytes cut(kTwoItemList.begin(), kTwoItemList.begin() + 18);
  TMemoryStream in(cut);
  auto list = in.GetAs<TItemList>();
  EXPECT_EQ(in.Status(), stReadError);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Count(), 1);
}

TEST(SortedCollection, OrderedInsertSkipsEqualKeys) {
  TItemList list(2, 3);
  // Insert takes ownership and returns null on success; a refused item comes back to the caller.
  for (int key : {5, 1, 3}) EXPECT_EQ(list.Insert(Item(key)), nullptr);
  auto refused = list.Insert(Item(3));
  ASSERT_NE(refused, nullptr);  // given back, not disposed
  EXPECT_EQ(static_cast<TItem&>(*refused).key, 3);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Item(0)->key, 1);
  EXPECT_EQ(list.Item(1)->key, 3);
  EXPECT_EQ(list.Item(2)->key, 5);
  EXPECT_EQ(list.Limit(), 5);  // 2 grown by 3

  list.SetDuplicates(true);
  EXPECT_EQ(list.Insert(Item(3)), nullptr);
  EXPECT_EQ(list.Count(), 4);

  int index = -1;
  TItem key(4);
  EXPECT_FALSE(list.Search(key, index));
  // A miss gives the place where the key belongs: in 1, 3, 3, 5 the key 4 would go to index 3.
  EXPECT_EQ(index, 3);
}

TEST(SortedCollection, GrowthStopsAtTheMaximum) {
  // One place below the maximum with a step of 16, so growing by the full step would end 15 above
  // the maximum.
  TItemList list(kMaxCollectionSize - 1, 16);
  for (int i = 0; i < kMaxCollectionSize - 1; ++i) ASSERT_EQ(list.Insert(Item(i)), nullptr);
  EXPECT_EQ(list.Insert(Item(-1)), nullptr);  // grows to the maximum, not past it
  EXPECT_EQ(list.Limit(), kMaxCollectionSize);
  EXPECT_NE(list.Insert(Item(-2)), nullptr);
  EXPECT_EQ(list.Count(), kMaxCollectionSize);

  // A Delta of 0 means the list never grows.
  TItemList fixed(1, 0);
  EXPECT_EQ(fixed.Insert(Item(1)), nullptr);
  EXPECT_NE(fixed.Insert(Item(2)), nullptr);

  TItemList grown(256, 16);
  for (int i = 0; i < 257; ++i) ASSERT_EQ(grown.Insert(Item(i)), nullptr);
  TMemoryStream out;
  // Store is called directly, without Put, so no type number comes first: Count is in bytes 0 and
  // 1, Limit in 2 and 3.
  grown.Store(out);
  EXPECT_EQ(out.Bytes()[2], 0x10);  // Limit 272 = 0x0110
  EXPECT_EQ(out.Bytes()[3], 0x01);
}

// The caller's place is taken as given, order or not; a place outside the
// list or a full list gives the item back.
TEST(SortedCollection, AtInsertPlacesWhereItIsTold) {
  TItemList list(2, 0);
  EXPECT_EQ(list.AtInsert(0, Item(5)), nullptr);
  EXPECT_EQ(list.AtInsert(0, Item(9)), nullptr);
  EXPECT_EQ(list.Item(0)->key, 9);
  EXPECT_EQ(list.Item(1)->key, 5);
  EXPECT_NE(list.AtInsert(2, Item(1)), nullptr);  // full, and no growth step

  TItemList growing(1, 4);
  EXPECT_NE(growing.AtInsert(-1, Item(1)), nullptr);
  // Valid places run from 0 to Count inclusive. Place 1 is refused while the list is empty and
  // accepted below, once it holds one item.
  EXPECT_NE(growing.AtInsert(1, Item(1)), nullptr);
  EXPECT_EQ(growing.AtInsert(0, Item(1)), nullptr);
  EXPECT_EQ(growing.AtInsert(1, Item(2)), nullptr);
  EXPECT_EQ(growing.Count(), 2);
  // The second insert found the list full and grew it once, 1 + 4.
  EXPECT_EQ(growing.Limit(), 5);
}

TEST(SortedCollection, RemovalAndVisiting) {
  TItemList list(8, 8);
  for (int key : {1, 2, 3, 4}) (void)list.Insert(Item(key));
  TItem* three = list.Item(2);
  EXPECT_EQ(list.IndexOf(three), 2);
  // Delete hands ownership to taken, which keeps the object alive, so the pointer can still be
  // used for the lookups that follow.
  auto taken = list.Delete(three);
  EXPECT_EQ(taken.get(), three);
  EXPECT_EQ(list.IndexOf(three), -1);
  EXPECT_EQ(list.Delete(three), nullptr);
  EXPECT_EQ(list.AtDelete(7), nullptr);
  EXPECT_EQ(list.At(-1), nullptr);
  // Three items are left, so index 3 is the first one outside.
  EXPECT_EQ(list.At(3), nullptr);

  auto even = [](const TStreamable* p) { return static_cast<const TItem*>(p)->key % 2 == 0; };
  EXPECT_EQ(static_cast<TItem*>(list.FirstThat(even))->key, 2);
  EXPECT_EQ(static_cast<TItem*>(list.LastThat(even))->key, 4);
  int sum = 0;
  list.ForEach([&](const TStreamable* p) { sum += static_cast<const TItem*>(p)->key; });
  EXPECT_EQ(sum, 7);

  list.Free(list.At(0));
  EXPECT_EQ(list.Count(), 2);
  auto all = list.DeleteAll();
  EXPECT_EQ(all.size(), 2u);
  EXPECT_EQ(list.Count(), 0);
  // Emptying the list leaves its capacity as it was.
  EXPECT_EQ(list.Limit(), 8);
}

// Every way an item enters or leaves tells the descendant, and a removed item
// still exists when it is told.
TEST(SortedCollection, TellsTheDescendantOfEveryItemThatEntersOrLeaves) {
  class TWatchedList : public TItemList {
   public:
    TWatchedList() : TItemList(8, 8) {}
    std::vector<std::int32_t> added, removed;

   protected:
    void ItemAdded(TStreamable* item) override { added.push_back(static_cast<TItem*>(item)->key); }
    // Reads the key through the pointer, which requires the call to come before the item is
    // destroyed.
    void ItemRemoved(TStreamable* item) override { removed.push_back(static_cast<TItem*>(item)->key); }
  };
  TWatchedList list;
  for (int key : {3, 1, 2, 4, 5, 6}) (void)list.Insert(Item(key));
  auto refused = list.Insert(Item(2));  // equal key: not added
  EXPECT_NE(refused, nullptr);
  EXPECT_NE(list.AtInsert(9, Item(0)), nullptr);  // no such place: not added
  // Place 6 equals the Count, so the item is appended, although its key 0 would sort first.
  EXPECT_EQ(list.AtInsert(6, Item(0)), nullptr);
  EXPECT_EQ(list.added, (std::vector<std::int32_t>{3, 1, 2, 4, 5, 6, 0}));
  (void)list.AtDelete(6);
  // Forgets the item 0 taken out above, so the next check covers just the three ways of removal
  // that follow.
  list.removed.clear();

  (void)list.AtDelete(0);         // 1
  (void)list.Delete(list.At(0));  // 2
  list.Free(list.At(0));          // 3
  EXPECT_EQ(list.removed, (std::vector<std::int32_t>{1, 2, 3}));
  (void)list.DeleteAll();  // 4, 5
  list.removed.clear();
  for (int key : {7, 8}) (void)list.Insert(Item(key));
  list.FreeAll();
  EXPECT_EQ(list.removed, (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
