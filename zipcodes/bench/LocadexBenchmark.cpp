// LOCADEX's two lookups over the whole database, in data order and in a
// shuffled order (a user's lookups come in no order, so neighbours in the
// tables do not help), side by side with the same lookups of the npm
// package zipcodes on node (bench/peer-benchmark.js), with the ratio of the
// rates printed at the end. The peer runs when
// LOCADEX_PEER_PREFIX names its npm install prefix (run-benchmark.sh sets
// it up); otherwise only LOCADEX is measured. Node times the peer by the
// wall clock, so LOCADEX's side is timed by the wall clock too: on a loaded
// machine time taken away by other processes then counts against both.
#include "zipcodes/Locadex.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using CityStream = std::vector<std::pair<TCityName, TStateCode>>;

struct Work {
  std::vector<std::int32_t> zips;  // every ZIP code of the data file
  CityStream cities;               // every city record once
  // The same streams shuffled, the same way in every run.
  std::vector<std::int32_t> shuffledZips;
  CityStream shuffledCities;
};

const Work& TheWork() {
  static const Work work = [] {
    Work w;
    std::map<std::pair<std::string, std::string>, std::int32_t> lowest;
    std::ifstream in(ZIP_DATA_FILE);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::int32_t zip = std::stoi(line.substr(0, 5));
      w.zips.push_back(zip);
      lowest.emplace(std::make_pair(line.substr(6, 2), line.substr(9)), zip);
    }
    // Each city as the program would hold it: as LOOKUPCITYSTATE gave it.
    for (const auto& [key, zip] : lowest) {
      TCityName city;
      TStateCode state;
      LOOKUPCITYSTATE(zip, &city, &state);
      w.cities.emplace_back(city, state);
    }
    std::mt19937 random(20270101);
    w.shuffledZips = w.zips;
    std::shuffle(w.shuffledZips.begin(), w.shuffledZips.end(), random);
    w.shuffledCities = w.cities;
    std::shuffle(w.shuffledCities.begin(), w.shuffledCities.end(), random);
    return w;
  }();
  return work;
}

template <std::vector<std::int32_t> Work::*Stream>
void LookupCityState(benchmark::State& state) {
  const std::vector<std::int32_t>& zips = TheWork().*Stream;
  TCityName city;
  TStateCode code;
  for (auto _ : state) {
    for (std::int32_t zip : zips) {
      LOOKUPCITYSTATE(zip, &city, &code);
      benchmark::DoNotOptimize(city);
      benchmark::DoNotOptimize(code);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(zips.size()));
}
BENCHMARK(LookupCityState<&Work::zips>)->Name("LOCADEX/LOOKUPCITYSTATE")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LookupCityState<&Work::shuffledZips>)
    ->Name("LOCADEX/LOOKUPCITYSTATE/shuffled")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

template <CityStream Work::*Stream>
void LookupZipCode(benchmark::State& state) {
  const CityStream& cities = TheWork().*Stream;
  std::int32_t zip = 0;
  for (auto _ : state) {
    for (const auto& [city, code] : cities) {
      LOOKUPZIPCODE(&city, &code, &zip);
      benchmark::DoNotOptimize(zip);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cities.size()));
}
BENCHMARK(LookupZipCode<&Work::cities>)->Name("LOCADEX/LOOKUPZIPCODE")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LookupZipCode<&Work::shuffledCities>)
    ->Name("LOCADEX/LOOKUPZIPCODE/shuffled")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The peer's figures: one node run measures both functions.
struct PeerFigures {
  double lookupNs = 0;
  double lookupCalls = 0;
  double byNameNs = 0;
  double byNameCalls = 0;
  double disagreements = 0;
};

double JsonNumber(const std::string& json, const std::string& key) {
  std::size_t at = json.find("\"" + key + "\":");
  return at == std::string::npos ? -1 : std::atof(json.c_str() + at + key.size() + 3);
}

const std::optional<PeerFigures>& Peer() {
  static const std::optional<PeerFigures> figures = []() -> std::optional<PeerFigures> {
    const char* prefix = std::getenv("LOCADEX_PEER_PREFIX");
    if (prefix == nullptr) return std::nullopt;
    std::string command = std::string("node '") + PEER_SCRIPT + "' '" + prefix + "' '" + ZIP_DATA_FILE + "'";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buf[512];
      while (std::fgets(buf, sizeof buf, pipe) != nullptr) out += buf;
      if (::pclose(pipe) != 0) return std::nullopt;
    }
    PeerFigures f{JsonNumber(out, "lookup_ns"), JsonNumber(out, "lookup_calls"),
                  JsonNumber(out, "lookupByName_ns"), JsonNumber(out, "lookupByName_calls"),
                  JsonNumber(out, "lookupByName_disagreements")};
    if (f.lookupNs <= 0 || f.byNameNs <= 0) return std::nullopt;
    return f;
  }();
  return figures;
}

// Node times itself; its figures enter as manual time per call.
void PeerLookup(benchmark::State& state) {
  const auto& peer = Peer();
  if (!peer) {
    state.SkipWithError("peer not available (set LOCADEX_PEER_PREFIX; see run-benchmark.sh)");
    for (auto _ : state) {}
    return;
  }
  for (auto _ : state) state.SetIterationTime(peer->lookupNs * 1e-9);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PeerLookup)->Name("peer/zipcodes.lookup")->UseManualTime()->Iterations(1)->Unit(benchmark::kNanosecond);

void PeerLookupByName(benchmark::State& state) {
  const auto& peer = Peer();
  if (!peer) {
    state.SkipWithError("peer not available (set LOCADEX_PEER_PREFIX; see run-benchmark.sh)");
    for (auto _ : state) {}
    return;
  }
  for (auto _ : state) state.SetIterationTime(peer->byNameNs * 1e-9);
  state.SetItemsProcessed(state.iterations());
  state.counters["disagreements"] = peer->disagreements;
}
BENCHMARK(PeerLookupByName)->Name("peer/zipcodes.lookupByName")->UseManualTime()->Iterations(1)->Unit(benchmark::kNanosecond);

// Keeps each benchmark's rate for the ratio lines.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  explicit RateReporter(OutputOptions options) : ConsoleReporter(options) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      auto it = run.counters.find("items_per_second");
      if (!run.error_occurred && it != run.counters.end()) rates[run.run_name.function_name] = it->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> rates;
};

void PrintRatio(const RateReporter& r, const std::string& ours, const std::string& peer) {
  auto a = r.rates.find(ours);
  auto b = r.rates.find(peer);
  if (a == r.rates.end() || b == r.rates.end()) return;
  std::printf("%-24s %14.0f calls/s   %-28s %14.0f calls/s   ratio %8.1f\n", ours.c_str(), a->second,
              peer.c_str(), b->second, a->second / b->second);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::printf("work: %zu ZIP codes, %zu city records\n", TheWork().zips.size(), TheWork().cities.size());
  RateReporter reporter(::isatty(::fileno(stdout)) ? benchmark::ConsoleReporter::OO_Defaults
                                                   : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
  PrintRatio(reporter, "LOCADEX/LOOKUPCITYSTATE", "peer/zipcodes.lookup");
  PrintRatio(reporter, "LOCADEX/LOOKUPZIPCODE", "peer/zipcodes.lookupByName");
  return 0;
}
