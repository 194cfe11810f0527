// SPDX-License-Identifier: GPL-3.0-or-later
// What the page makes of its address and of the settings file beside it.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const page = require('../page/quiz.js');

test('the quiz file an address asks for', async t => {
    const cases = [
        ['', {file: 'dates_velmor.txt'}],
        ['?quiz=chapitre3', {file: 'chapitre3.txt'}],
        ['?quiz=Revolution_1789-bis', {file: 'Revolution_1789-bis.txt'}],
        ['?quiz=../secret', null],
        ['?quiz=..', null],
        ['?quiz=dossier/chapitre3', null],
        ['?quiz=https://ailleurs.example/quiz', null],
        ['?quiz=//ailleurs.example/quiz', null],
        ['?quiz=chapitre3.txt', null],
        ['?quiz=%2e%2e%2fsecret', null],
        ['?quiz=r%C3%A9volution', null],
        ['?quiz=', null],
        ['?quiz=' + 'a'.repeat(65), null],
    ];
    for (const [search, wanted] of cases)
        await t.test(search || '(none)', () => {
            const got = page.quizFile(new URLSearchParams(search), 'dates_velmor.txt');
            if (wanted)
                assert.deepEqual(got, wanted);
            else
                assert.match(got.refused, /^Le quiz « .* » que demande l'adresse est refusé/);
        });
});

test("Carvolin's quiz keeps its own extension", () => {
    assert.deepEqual(page.quizFile(new URLSearchParams('?quiz=ouest'), 'carvolin.txn'), {file: 'ouest.txn'});
});

test('the command line: the address first, then the settings file', async t => {
    const settings = page.parseSettings('# réglages\r\ndemarrage = /v\ncodeAcces=4321\n');
    const cases = [
        ['', new Map(), []],
        ['?V', new Map(), ['/V']],
        ['?o', new Map(), ['/O']],
        ['', settings, ['/V']],
        ['?O', settings, ['/O']],
        ['', page.parseSettings('demarrage=/X'), []],
    ];
    for (const [search, from, wanted] of cases)
        await t.test(`${search || '(none)'} with ${[...from].join(' ')}`, () =>
            assert.deepEqual(page.programArguments(new URLSearchParams(search), from), wanted));
});

test('the access code comes from the settings file alone, for the program that has one', () => {
    const settings = page.parseSettings('codeAcces=4321');
    assert.deepEqual(page.programEnvironment(settings, 'CARVOLIN_CODE_ACCES'), {CARVOLIN_CODE_ACCES: '4321'});
    assert.deepEqual(page.programEnvironment(settings, ''), {});
    assert.deepEqual(page.programEnvironment(new Map(), 'CARVOLIN_CODE_ACCES'), {});
});

test('a code in the address is taken out of it', async t => {
    const cases = [
        ['http://h/carvolin.html?code=1234', 'http://h/carvolin.html'],
        ['http://h/carvolin.html?V&CodeAcces=1234&quiz=ouest', 'http://h/carvolin.html?V=&quiz=ouest'],
        ['http://h/carvolin.html?quiz=ouest', null],
    ];
    for (const [href, wanted] of cases)
        await t.test(href, () => assert.equal(page.addressWithoutCode(href), wanted));
});

// A small server of the pages' folder: what a file beside them gives.
function serve(files) {
    const server = http.createServer((request, response) => {
        const body = files[request.url];
        if (body === undefined) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'Content-Type': 'text/plain; charset=utf-8'}).end(body);
    });
    return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

test('a file beside the pages is read byte for byte, a missing or too large one not at all', async () => {
    const windows1252 = Buffer.from([0x52, 0xe9, 0x76, 0x6f, 0x0d, 0x0a]);  // "Révo" CR LF
    const server = await serve({'/a.txt': windows1252, '/gros.txt': Buffer.alloc(2048, 0x41)});
    const base = `http://127.0.0.1:${server.address().port}/`;
    try {
        assert.deepEqual(Buffer.from(await page.fetchBeside(base + 'a.txt')), windows1252);
        assert.equal(await page.fetchBeside(base + 'absent.txt'), null);
        assert.equal(await page.fetchBeside(base + 'gros.txt', 1024), null);
        assert.equal((await page.fetchBeside(base + 'gros.txt', 4096)).length, 2048);
    } finally {
        server.close();
    }
});
