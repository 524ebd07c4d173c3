#!/usr/bin/env node
// Turns the data file of the npm package "zipcodes" 8.0.0 (lib/codes.js)
// into zipcodes.txt, the plain table that the build turns into LOCADEX's
// constant tables. Run by hand; the build never runs it:
//
//   node import-npm-zipcodes.js path/to/package/lib/codes.js > zipcodes.txt
//
// The package file is read as data (its object literal parsed as JSON), never
// executed. Only the 54 codes that have a state slot are kept, and each city
// name is reduced to what the 5-bit city packing keeps apart: capitals and
// single blanks, at most 19 characters.
'use strict';
const fs = require('fs');

// The state slots of the ZIP index, continuation slots left out.
const STATES = [
  'AL', 'AK', 'AZ', 'AR', 'CA', 'CO', 'CT', 'DE', 'FL', 'GA', 'HI', 'ID', 'IL',
  'IN', 'IA', 'KS', 'KY', 'LA', 'ME', 'MD', 'MA', 'MI', 'MN', 'MS', 'MO', 'MT',
  'NE', 'NV', 'NH', 'NJ', 'NM', 'NY', 'NC', 'ND', 'OH', 'OK', 'OR', 'PA', 'RI',
  'SC', 'SD', 'TN', 'TX', 'UT', 'VT', 'VA', 'WA', 'WV', 'WI', 'WY', 'DC', 'GU',
  'PR', 'VI',
];
const MAX_CITY = 19;

// A hyphen or slash separates words; every other mark or digit is dropped.
function normaliseCity(name) {
  let s = name.toUpperCase()
    .replace(/[-/]/g, ' ')
    .replace(/[^A-Z ]/g, '')
    .replace(/ +/g, ' ')
    .trim();
  if (s.length > MAX_CITY) {
    // Cut after the last whole word that fits; a single word longer than
    // the limit can only be cut inside.
    const blank = s.lastIndexOf(' ', MAX_CITY);
    s = blank > 0 ? s.slice(0, blank) : s.slice(0, MAX_CITY);
  }
  return s;
}

function readCodes(path) {
  const prefix = 'exports.codes = ';
  const first = fs.readFileSync(path, 'utf8').split('\n')[0];
  if (!first.startsWith(prefix)) {
    throw new Error(`${path}: does not start with "${prefix}"`);
  }
  return JSON.parse(first.slice(prefix.length).replace(/;\s*$/, ''));
}

function main() {
  if (process.argv.length !== 3) {
    process.stderr.write('usage: import-npm-zipcodes.js path/to/lib/codes.js\n');
    process.exit(2);
  }
  const codes = readCodes(process.argv[2]);
  const kept = new Set(STATES);
  const rows = [];
  const dropped = {};
  for (const key of Object.keys(codes)) {
    const entry = codes[key];
    if (!/^\d{5}$/.test(entry.zip) || entry.zip !== key) {
      throw new Error(`odd ZIP code entry "${key}"`);
    }
    if (entry.country !== 'US' || !kept.has(entry.state)) {
      dropped[entry.state] = (dropped[entry.state] || 0) + 1;
      continue;
    }
    const city = normaliseCity(entry.city);
    if (city === '') {
      dropped[`${entry.state} (no letters in "${entry.city}")`] = 1;
      continue;
    }
    rows.push([entry.zip, entry.state, city]);
  }
  rows.sort((a, b) => a[0].localeCompare(b[0]));

  const out = [
    '# US ZIP codes with state and city for LOCADEX: ZIP<TAB>STATE<TAB>CITY.',
    '# Made by import-npm-zipcodes.js from the npm package zipcodes 8.0.0;',
    '# see PROVENANCE.md and LICENSE-zipcodes-npm.txt beside this file.',
  ];
  for (const r of rows) out.push(r.join('\t'));
  process.stdout.write(out.join('\n') + '\n');

  const cities = new Set(rows.map((r) => r[1] + ' ' + r[2]));
  process.stderr.write(`kept ${rows.length} ZIP codes, ${cities.size} city records\n`);
  process.stderr.write(`dropped: ${JSON.stringify(dropped)}\n`);
}

main();
