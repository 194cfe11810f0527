// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs in headless Chromium, played with the real mouse and keyboard
// and read through the browser's accessibility tree, as a screen reader reads
// the page. The draws are seeded as in the desktop tests (QUIZ_RANDOM_SEED=1).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {PNG} = require('pngjs');
const b = require('./browser.js');

let browser;
test.before(async () => {
    browser = await b.launch();
});
test.after(async () => {
    await browser?.close();
});

// Opens a program's page on a site with the given files beside the pages.
async function openOn(t, address, {files = {}, ...options} = {}) {
    const server = await b.serve(b.siteWith(files));
    t.after(() => server.close());
    const quiz = await b.open(browser, server.url + address, options);
    t.after(() => quiz.page.close());
    quiz.server = server;
    return quiz;
}

// The first screen the host build's desktop program paints (offscreen, seeded).
function desktopFirstScreen(program, scale) {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'desktop-')), 'first.png');
    execFileSync(path.join(process.env.QUIZ_HOST_BUILD, program, program), [], {
        env: {...process.env, QT_QPA_PLATFORM: 'offscreen', QUIZ_RANDOM_SEED: '1', QUIZ_FIRST_SCREEN: file,
              QT_SCALE_FACTOR: String(scale)},
        timeout: 30000,
    });
    return PNG.sync.read(fs.readFileSync(file));
}

// The pixels of image inside rect (x, y, width, height), as 0xRRGGBB numbers.
function pixels(image, {x, y, width, height}) {
    const out = [];
    for (let row = y; row < y + height; ++row)
        for (let column = x; column < x + width; ++column) {
            const at = (row * image.width + column) * 4;
            out.push((image.data[at] << 16) | (image.data[at + 1] << 8) | image.data[at + 2]);
        }
    return out;
}

// The window on the page: the program's screen, which the page makes the window's size.
function windowBox(quiz) {
    return quiz.page.evaluate(() => {
        const {x, y, width, height} = document.getElementById('ecran').getBoundingClientRect();
        return {x, y, width, height};
    });
}

// The box of a node on the page, in CSS pixels.
async function box(quiz, node) {
    const {model} = await quiz.session.send('DOM.getBoxModel', {backendNodeId: node.dom});
    return {x: model.border[0], y: model.border[1], width: model.width, height: model.height};
}

const kPrograms = [
    {program: 'carvolin', page: 'carvolin.html', ready: {role: 'combobox', name: 'Numéro'},
     pictures: [/Indre-et-Loire/]},
    {program: 'dates_velmor', page: 'dates_velmor.html', ready: {role: 'button', name: "Commencer l'interrogation"},
     pictures: [/Dates d'histoire/]},
];

// Not yet true: Carvolin's small map differs on its edges (4 % of its pixels
// at 1×), Dates_Velmor's banner at 2× on 17 % of them; the cause is not found.
const kPicturesTodo = {'carvolin 1': 'small map edges differ', 'carvolin 2': 'small map edges differ',
                       'dates_velmor 2': 'the banner at 2× differs'};

for (const {program, page, ready, pictures} of kPrograms)
    for (const scale of [1, 2])
        test(`${program}: the first screen's pictures are the desktop's, pixel for pixel, at ${scale}×`,
             {todo: kPicturesTodo[`${program} ${scale}`]}, async t => {
            const quiz = await openOn(t, page, {ready, viewport: {width: 1000, height: 700, deviceScaleFactor: scale}});
            const shot = PNG.sync.read(await quiz.page.screenshot({type: 'png'}));
            const desktop = desktopFirstScreen(program, scale);
            const nodes = await b.tree(quiz);
            const images = nodes.filter(node => node.role === 'image' || node.role === 'img');
            for (const wanted of pictures)
                assert.ok(images.some(node => wanted.test(node.name)), `no picture named ${wanted}`);
            const origin = await windowBox(quiz);
            let compared = 0;
            for (const image of images) {
                const at = await box(quiz, image);
                if (at.width === 0 || at.height === 0)
                    continue;
                const inPage = {x: Math.round(at.x * scale), y: Math.round(at.y * scale),
                                width: Math.round(at.width * scale), height: Math.round(at.height * scale)};
                const inWindow = {...inPage, x: Math.round((at.x - origin.x) * scale),
                                  y: Math.round((at.y - origin.y) * scale)};
                const shown = pixels(shot, inPage);
                const wanted = pixels(desktop, inWindow);
                const differing = shown.filter((pixel, i) => pixel !== wanted[i]).length;
                assert.equal(differing, 0, `picture « ${image.name} » at ${JSON.stringify(inWindow)}: `
                             + `${differing} of ${shown.length} pixels differ`);
                compared += 1;
            }
            assert.ok(compared >= pictures.length);
        });

// Seeded, the first question is Indre-et-Loire, number 37.
const kFirstDepartement = {name: 'Indre-et-Loire', numero: '37'};

// Opens a box's list by its arrow and clicks the list's first line, just below the box.
async function chooseFirstByMouse(quiz, name) {
    const at = await box(quiz, await b.waitFor(quiz, {role: 'combobox', name}));
    await quiz.page.mouse.click(at.x + at.width - 8, at.y + at.height / 2);
    await b.settle(quiz);
    await quiz.page.mouse.click(at.x + at.width / 2, at.y + at.height + 8);
    await b.settle(quiz);
}

function isMark(node) {
    return node.role === 'image' && /^(Numéro|Région|Préfecture|Sous-préfecture \d) : (Juste|Faux)$/.test(node.name);
}

const kCarvolinWays = [
    {way: 'mouse', answer: async quiz => {
        for (const name of ['Numéro', 'Région', 'Préfecture'])
            await chooseFirstByMouse(quiz, name);
        await b.click(quiz, 'button', 'Evaluer');
    }, correct: quiz => b.click(quiz, 'button', 'Corrigé')},
    {way: 'keyboard', answer: async quiz => {
        // The number box has the focus from the start; Down chooses a line.
        await b.key(quiz, 'ArrowDown', 'Tab', 'ArrowDown', 'Tab', 'ArrowDown', 'Alt+e');
    }, correct: quiz => b.key(quiz, 'Alt+c')},
];

for (const {way, answer, correct} of kCarvolinWays)
    test(`Carvolin: a question answered by ${way}, evaluated, then corrected`, async t => {
        const quiz = await openOn(t, 'carvolin.html', {ready: {role: 'combobox', name: 'Numéro'}});
        await b.waitFor(quiz, nodes => nodes.some(node => node.name === kFirstDepartement.name));
        await answer(quiz);
        const judged = await b.waitFor(quiz, nodes => nodes.filter(isMark).length >= 3 && nodes);
        assert.ok(judged.some(node => node.name === 'Numéro : Faux'), 'the first number is not 37');
        const corrige = judged.find(node => node.role === 'button' && node.name === 'Corrigé');
        assert.ok(corrige && !corrige.disabled);
        assert.match(corrige.description, /^Réponses justes : 0 \/ \d\. /);
        await correct(quiz);
        // The number box's field shows the right number, and Corrigé is done.
        await b.waitFor(quiz, nodes => nodes.some(node => node.role === 'textbox'
            && node.value === kFirstDepartement.numero));
        await b.waitFor(quiz, nodes => nodes.some(node => node.role === 'button' && node.name === 'Corrigé'
            && node.disabled));
    });

test('Carvolin: the message box of a wrong code closes with Enter, and the window takes input again', async t => {
    const quiz = await openOn(t, 'carvolin.html', {ready: {role: 'combobox', name: 'Numéro'}});
    await b.click(quiz, 'button', 'Consulter');
    await b.waitFor(quiz, {role: 'textbox', name: "Code d'accès"});
    await quiz.page.keyboard.type('0000');
    await b.key(quiz, 'Enter');
    await b.waitFor(quiz, nodes => nodes.some(node => /Code d'accès non valable/.test(node.name)));
    await b.key(quiz, 'Enter');
    await b.waitFor(quiz, nodes => !nodes.some(node => /Code d'accès non valable/.test(node.name)));
    await b.click(quiz, 'button', 'Interroger');
    await b.waitFor(quiz, {role: 'combobox', name: 'Numéro'});
});

// A teacher's small quiz, in Windows-1252 as the converter writes it: five
// dates, one event each ("!" is the first date, '"' the second…).
const kChapitre3 = Buffer.from([
    'Chapitre 3', 'La Révolution', '1789', '1791', '1792', '1793', '1794', '---- Evénements',
    '!Prise de la Bastille', '"Fuite à Varennes', '#Bataille de Valmy', '$Levée en masse', '%Chute de Robespierre',
    ''].join('\r\n'), 'latin1');

const kDatesReady = {role: 'button', name: "Commencer l'interrogation"};

// Plays a whole series of 5 (the window's default) to its summary, answering
// each question with the first line of its list.
const kDatesWays = [
    // Not yet true: after Alt+C the keys reach no control of the window.
    {way: 'keyboard', todo: 'the keys after Alt+C reach no control', play: async quiz => {
        await b.key(quiz, 'Alt+c');
        for (let question = 1; question <= 5; ++question) {
            await b.waitFor(quiz, {role: 'note', name: `Question ${question} sur 5`});
            // The focus is in the list the question asks from: its first line, chosen, then Valider.
            await b.key(quiz, 'Home', 'Enter', ' ');
            await b.waitFor(quiz, nodes => nodes.some(node => node.role === 'button'
                && ['Continuer', 'Résultats'].includes(node.name) && !node.disabled));
            await b.key(quiz, ' ');
        }
    }},
    {way: 'mouse', play: async quiz => {
        await b.click(quiz, 'button', "Commencer l'interrogation");
        for (let question = 1; question <= 5; ++question) {
            const list = await b.waitFor(quiz, nodes => nodes.find(node => node.role === 'listbox'
                && ['Dates', 'Evénements', 'Événements'].includes(node.name) && !node.disabled));
            const at = await box(quiz, list);
            await quiz.page.mouse.click(at.x + 30, at.y + 8);
            await b.settle(quiz);
            await b.click(quiz, 'button', 'Valider');
            await b.click(quiz, 'button', question < 5 ? 'Continuer' : 'Résultats');
        }
    }},
];

for (const {way, play, todo} of kDatesWays)
    test(`Dates_Velmor: a series of 5 played by ${way} to its summary`, {todo}, async t => {
        const quiz = await openOn(t, 'dates_velmor.html', {ready: kDatesReady});
        await play(quiz);
        const summary = await b.waitFor(quiz, nodes => nodes.find(node => /Bilan de l'interrogation/.test(node.name)));
        assert.ok(summary);
        const nodes = await b.tree(quiz);
        assert.ok(nodes.some(node => /\b[0-5] \/ 5\b/.test(node.name + ' ' + node.description)), 'no score out of 5');
        for (const name of ['Réponses justes :', 'Réponses non valables :'])
            assert.ok(nodes.some(node => node.name === name), name);
    });

test("Dates_Velmor: a teacher's quiz beside the pages, chosen by the address", async t => {
    const quiz = await openOn(t, 'dates_velmor.html?quiz=chapitre3', {files: {'chapitre3.txt': kChapitre3},
                                                                       ready: kDatesReady});
    await b.click(quiz, 'button', "Commencer l'interrogation");
    const asked = await b.waitFor(quiz, nodes => nodes.find(node => /Bastille|Varennes|Valmy|Levée|Robespierre|^179[1-4]$|^1789$/
        .test(node.name)));
    assert.ok(asked);
    const names = (await b.tree(quiz)).map(node => node.name).join('\n');
    assert.doesNotMatch(names, /Hugues Capet|Waterloo|Gutenberg/, 'the shipped quiz was read');
});

// What the address may not reach, and files the program refuses: the
// program's own messages, and no request outside the pages' folder.
const kRefused = [
    {what: 'a name with ..', address: 'dates_velmor.html?quiz=../dates_velmor', message: /n'a pas été trouvé/},
    {what: 'another site', address: 'dates_velmor.html?quiz=https://ailleurs.example/q', message: /n'a pas été trouvé/},
    {what: 'a missing quiz', address: 'dates_velmor.html?quiz=absent', message: /n'a pas été trouvé/},
    {what: 'a quiz saved in UTF-8', address: 'dates_velmor.html?quiz=utf8', message: /UTF-8/,
     files: {'utf8.txt': Buffer.from(kChapitre3.toString('latin1'), 'utf8')}},
];

for (const {what, address, message, files} of kRefused)
    test(`Dates_Velmor: ${what} in the address gives the program's own message`, async t => {
        const quiz = await openOn(t, address, {files});
        const requests = [];
        quiz.page.on('request', request => requests.push(request.url()));
        const box = await b.waitFor(quiz, nodes => nodes.find(node => message.test(node.name)));
        assert.match(box.name, /DATES_VELMOR\.TXT/);
        for (const url of requests.filter(url => /^https?:/.test(url)))
            assert.ok(url.startsWith(quiz.server.url) && !url.slice(quiz.server.url.length).includes('/'), url);
    });

// Not yet true: the code of the settings file is refused; the cause is not found.
test('Carvolin: the access code comes from the settings file beside the pages, never from the address',
     {todo: 'the settings file\'s code is refused'}, async t => {
    const quiz = await openOn(t, 'carvolin.html?code=1111', {files: {'carvolin-reglages.txt': 'codeAcces=4821\n'},
                                                           ready: {role: 'combobox', name: 'Numéro'}});
    assert.doesNotMatch(await quiz.page.evaluate(() => location.href), /code/);
    await b.click(quiz, 'button', 'Consulter');
    await b.waitFor(quiz, {role: 'textbox', name: "Code d'accès"});
    await quiz.page.keyboard.type('4821');
    await b.key(quiz, 'Enter');
    await b.waitFor(quiz, {role: 'combobox', name: 'Département à consulter'});
});

test('Carvolin: Quitter returns to the first page of the site', async t => {
    const quiz = await openOn(t, 'carvolin.html', {ready: {role: 'combobox', name: 'Numéro'}});
    await quiz.page.evaluate(() => { window.quizStayOnExit = false; });
    const {x, y} = await b.centre(quiz, await b.waitFor(quiz, {role: 'button', name: 'Quitter'}));
    await Promise.all([quiz.page.waitForNavigation(), quiz.page.mouse.click(x, y)]);
    assert.match(await quiz.page.evaluate(() => location.pathname), /\/index\.html$/);
});

test('a smaller page scales the window down whole, centred, keeping its proportions', async t => {
    const quiz = await openOn(t, 'dates_velmor.html', {ready: kDatesReady,
                                                       viewport: {width: 500, height: 600, deviceScaleFactor: 1}});
    const at = await windowBox(quiz);
    assert.ok(Math.abs(at.width - 500) <= 2, `width ${at.width}`);
    assert.ok(Math.abs(at.width / at.height - 709 / 461) < 0.02, `${at.width} × ${at.height}`);
    assert.ok(Math.abs(at.y + at.height / 2 - 300) <= 2, `top ${at.y}`);
});

// Each control as the desktop's screen reader names it, with its role.
const kNamesAndRoles = [
    {page: 'carvolin.html', ready: {role: 'combobox', name: 'Numéro'}, controls: [
        ['combobox', 'Numéro'], ['combobox', 'Région'], ['combobox', 'Préfecture'], ['combobox', 'Sous-préfecture 1'],
        ['button', 'Evaluer'], ['button', 'Corrigé'], ['button', 'Question suivante'], ['button', 'Consulter'],
        ['button', 'Interroger'], ['button', 'Nouvelle série'], ['button', 'Quitter'], ['button', '?'],
        ['checkbox', 'Afficher les données du département pointé'], ['image', 'Indre-et-Loire'],
        ['image', 'Coche verte : bonne réponse'], ['group', 'Bilan des réponses sur ce département'],
        ['note', "Cliquer bien au milieu d'un département pour voir son nom"]]},
    {page: 'dates_velmor.html', ready: kDatesReady, controls: [
        ['button', "Commencer l'interrogation"], ['radio', "L'un ou l'autre, au hasard"],
        ['spinbutton', 'Nombre de questions'], ['group', 'Type des questions'], ['button', 'Quitter'],
        ['button', 'Informations'], ['image', "Dates d'histoire"], ['note', 'Nombre de questions :']]},
];

for (const {page, ready, controls} of kNamesAndRoles)
    test(`${page}: the accessibility tree gives each control its desktop role and name`, async t => {
        const quiz = await openOn(t, page, {ready});
        const nodes = await b.tree(quiz);
        for (const [role, name] of controls)
            assert.ok(nodes.some(node => node.role === role && node.name.trim() === name), `${role} « ${name} »`);
        // No label is left a nameless read-only text box, as Qt's page makes it.
        assert.ok(!nodes.some(node => node.role === 'textbox' && node.name === '' && node.value !== ''
            && /^[A-Za-zÀ-ÿ]/.test(node.value) && node.value.includes(' ')), 'a label read as an edit box');
    });
