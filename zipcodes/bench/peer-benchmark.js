#!/usr/bin/env node
// The peer's side of LOCADEX's benchmark: the same lookups through the npm
// package zipcodes' own functions, lookup (ZIP code -> city and state) and
// lookupByName (city and state -> ZIP codes, the lowest taken), over the same
// work as the C++ side: every ZIP code of data/zipcodes.txt, and every city
// record once (asked for by the peer's own spelling of the name at the
// record's lowest ZIP code, since the data file keeps a simplified one).
//
//   node peer-benchmark.js PEER_PREFIX zipcodes.txt
//
// PEER_PREFIX is where `npm install --prefix` put the package. Prints one
// line of JSON with the nanoseconds per call of each function.
'use strict';
const fs = require('fs');
const path = require('path');

const [prefix, dataFile] = process.argv.slice(2);
const zipcodes = require(path.join(prefix, 'node_modules', 'zipcodes'));

const zips = [];
const lowest = new Map();
for (const line of fs.readFileSync(dataFile, 'utf8').split('\n')) {
  if (line === '' || line[0] === '#') continue;
  const [zip, state, city] = line.split('\t');
  zips.push(zip);
  const key = state + '\t' + city;
  if (!lowest.has(key) || zip < lowest.get(key)) lowest.set(key, zip);
}
const byName = [];
for (const [key, zip] of lowest) {
  const state = key.split('\t')[0];
  byName.push([zipcodes.lookup(zip).city, state, Number(zip)]);
}

function timeLookups(minSeconds) {
  let sink = 0;
  for (const z of zips) sink += zipcodes.lookup(z).city.length;  // warm up
  let calls = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  do {
    for (const z of zips) {
      const r = zipcodes.lookup(z);
      sink += r.city.length + r.state.length;
    }
    calls += zips.length;
    elapsed = process.hrtime.bigint() - start;
  } while (elapsed < BigInt(minSeconds * 1e9));
  return { ns: Number(elapsed) / calls, calls, sink };
}

function timeLookupsByName() {
  let wrong = 0;
  const start = process.hrtime.bigint();
  for (const [city, state, expected] of byName) {
    let found = 0;
    for (const r of zipcodes.lookupByName(city, state)) {
      const z = Number(r.zip);
      if (found === 0 || z < found) found = z;
    }
    if (found !== expected) wrong++;
  }
  const elapsed = process.hrtime.bigint() - start;
  return { ns: Number(elapsed) / byName.length, calls: byName.length, wrong };
}

const lookup = timeLookups(2);
const lookupByName = timeLookupsByName();
process.stdout.write(JSON.stringify({
  lookup_ns: lookup.ns, lookup_calls: lookup.calls,
  lookupByName_ns: lookupByName.ns, lookupByName_calls: lookupByName.calls,
  lookupByName_disagreements: lookupByName.wrong,
}) + '\n');
