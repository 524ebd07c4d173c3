// Finding records by id at the lists' limit: every link of a full list
// resolved once, through the list's index by id. Run by hand:
//   cmake -DDIALVEX_BUILD_BENCHMARKS=ON ... && build/dataframe/dataframe_benchmark
#include <benchmark/benchmark.h>

#include <random>

#include "../tests/support/NoteRecord.h"
#include "platform/SortedCollection.h"

namespace {

struct FullList {
  FullList() {
    RegisterNoteTypes();
    list = platform::New<TNoteList>();
    std::mt19937 random(1);
    std::vector<TObjectId> ids;
    for (int i = 0; i < platform::kMaxCollectionSize; ++i) {
      auto note = std::make_unique<TNote>("Note " + std::to_string(random()));
      ids.push_back(note->Id());
      (void)list->Insert(std::move(note));
    }
    std::uniform_int_distribution<std::size_t> pick(0, ids.size() - 1);
    for (int i = 0; i < list->Count(); ++i) {
      list->Note(i)->first->SetTargetId(ids[pick(random)]);
      list->Note(i)->second->SetTargetId(ids[pick(random)]);
    }
  }
  std::unique_ptr<TNoteList> list;
};

FullList& Full() {
  static FullList full;
  return full;
}

// Two links per record: 32,760 lookups.
void ResolveEveryLinkOnce(benchmark::State& state) {
  TNoteList& list = *Full().list;
  for (auto _ : state) {
    int found = 0;
    for (int i = 0; i < list.Count(); ++i) {
      found += list.Note(i)->first->GetTarget() != nullptr;
      found += list.Note(i)->second->GetTarget() != nullptr;
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * list.Count() * 2);
}
BENCHMARK(ResolveEveryLinkOnce)->Unit(benchmark::kMillisecond);

// The position of every record by id, as a combo box selects them.
void IndexOfEveryId(benchmark::State& state) {
  TNoteList& list = *Full().list;
  for (auto _ : state) {
    long sum = 0;
    for (int i = 0; i < list.Count(); ++i) sum += list.IndexOfId(list.Note(i)->Id());
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * list.Count());
}
BENCHMARK(IndexOfEveryId)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
