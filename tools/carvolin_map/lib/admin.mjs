// SPDX-License-Identifier: GPL-3.0-or-later
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);

function load(name) {
  const file = require.resolve(`@etalab/decoupage-administratif/data/${name}.json`);
  return JSON.parse(readFileSync(file, 'utf8'));
}

// Names the départements bore before being renamed; the rest kept theirs.
const FORMER_NAMES = {
  '04': 'Basses-Alpes',
  17: 'Charente-Inférieure',
  22: 'Côtes-du-Nord',
  44: 'Loire-Inférieure',
  64: 'Basses-Pyrénées',
  76: 'Seine-Inférieure',
};

// Corsica's 2A and 2B sit where 20 was.
function orderKey(code) {
  if (code === '2A') return 20.1;
  if (code === '2B') return 20.2;
  return Number(code);
}

// The 101 départements in line order, each with everything its data line holds.
export function loadDepartements() {
  const regions = new Map(load('regions').map((r) => [r.code, r.nom]));
  const communes = new Map();
  for (const c of load('communes'))
    if (c.type === 'commune-actuelle') communes.set(c.code, c.nom);
  const arrondissements = load('arrondissements');
  const communeName = (code) => {
    const name = communes.get(code);
    if (!name) throw new Error(`no commune ${code}`);
    return name;
  };

  const list = load('departements')
    .filter((d) => d.zone === 'metro' || d.zone === 'drom')
    .sort((a, b) => orderKey(a.code) - orderKey(b.code))
    .map((d) => {
      const own = arrondissements
        .filter((a) => a.departement === d.code)
        .sort((a, b) => a.code.localeCompare(b.code));
      // Mayotte has no arrondissement at all; elsewhere the prefecture heads one.
      if (own.length > 0 && own.filter((a) => a.chefLieu === d.chefLieu).length !== 1)
        throw new Error(`département ${d.code}: prefecture is not one arrondissement's chef-lieu`);
      const subprefectures = own.filter((a) => a.chefLieu !== d.chefLieu).map((a) => communeName(a.chefLieu));
      if (subprefectures.length > 6) throw new Error(`département ${d.code}: more than six sub-prefectures`);
      return {
        code: d.code,
        name: d.nom,
        formerName: FORMER_NAMES[d.code] ?? '=',
        regionCode: d.region,
        region: regions.get(d.region),
        overseas: d.zone === 'drom',
        prefecture: communeName(d.chefLieu),
        subprefectures,
      };
    });
  if (list.length !== 101) throw new Error(`expected 101 départements, found ${list.length}`);
  for (const code of Object.keys(FORMER_NAMES))
    if (!list.some((d) => d.code === code)) throw new Error(`former name for unknown ${code}`);
  list.forEach((d, i) => { d.index = i + 1; });
  return list;
}
