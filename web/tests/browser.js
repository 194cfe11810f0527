// SPDX-License-Identifier: GPL-3.0-or-later
// Headless Chromium (Debian's), driven through its DevTools protocol, on a
// copy of the site served from 127.0.0.1: a program's page opened, its
// controls found by role and name in the accessibility tree, as a screen
// reader finds them, and used with the real mouse and keyboard.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const kTypes = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.png': 'image/png'};

// A copy of the site with the extra files a test lays beside the pages.
function siteWith(extra = {}) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'site-'));
    fs.cpSync(process.env.QUIZ_SITE, folder, {recursive: true});
    for (const [name, bytes] of Object.entries(extra))
        fs.writeFileSync(path.join(folder, name), bytes);
    return folder;
}

// Serves folder on 127.0.0.1 as a plain static server does: files as they
// are, text files said to be UTF-8, whatever they hold.
function serve(folder) {
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const file = path.join(folder, path.normalize(name));
        if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        const type = kTypes[path.extname(file)] ?? 'text/plain; charset=utf-8';
        response.writeHead(200, {'Content-Type': type});
        fs.createReadStream(file).pipe(response);
    });
    return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise(done => server.close(done)),
    })));
}

function launch() {
    return puppeteer.launch({
        executablePath: process.env.QUIZ_CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none', '--force-renderer-accessibility'],
    });
}

const kWindow = {width: 800, height: 600};

// Opens address in a page of the given size; resolves once the window's
// accessibility tree names its first control. environment: the program's.
async function open(browser, address, {environment = {}, viewport = {width: 1000, height: 700, deviceScaleFactor: 1},
                                       ready = null} = {}) {
    const page = await browser.newPage();
    const messages = [];
    page.on('console', message => messages.push(message.text()));
    page.on('pageerror', error => messages.push(String(error.stack ?? error)));
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(values => {
        window.quizEnvironment = values;
        window.quizStayOnExit = true;
    }, {QUIZ_RANDOM_SEED: '1', ...environment});
    const session = await page.createCDPSession();
    await session.send('Accessibility.enable');
    const started = Date.now();
    await page.goto(address);
    const quiz = {page, session, messages, started};
    if (ready)
        await waitFor(quiz, ready);
    return quiz;
}

// The accessibility tree's nodes: role, name, value, the DOM node behind.
async function tree(quiz) {
    const {nodes} = await quiz.session.send('Accessibility.getFullAXTree');
    return nodes.filter(node => !node.ignored).map(node => ({
        role: node.role?.value ?? '',
        name: node.name?.value ?? '',
        value: node.value?.value ?? '',
        description: node.description?.value ?? '',
        disabled: (node.properties ?? []).some(p => p.name === 'disabled' && p.value.value),
        dom: node.backendDOMNodeId,
    }));
}

function matches(node, role, name) {
    return node.role === role && (name instanceof RegExp ? name.test(node.name) : node.name === name);
}

async function find(quiz, role, name) {
    return (await tree(quiz)).find(node => matches(node, role, name)) ?? null;
}

// Waits for a node of role and name (or for test(tree) to be true).
async function waitFor(quiz, what, seconds = 20) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const nodes = await tree(quiz);
        const found = typeof what === 'function' ? what(nodes) : nodes.find(n => matches(n, what.role, what.name));
        if (found)
            return found;
        if (Date.now() > end)
            throw new Error(`not found in ${seconds} s: ${typeof what === 'function' ? what : JSON.stringify(what)}`
                            + `\nmessages: ${quiz.messages.join('\n')}`);
        await new Promise(resolve => setTimeout(resolve, 100));
    }
}

// The centre of a node on the page, where a click lands on its control.
async function centre(quiz, node) {
    const {model} = await quiz.session.send('DOM.getBoxModel', {backendNodeId: node.dom});
    const [x1, y1, , , x3, y3] = model.border;
    return {x: (x1 + x3) / 2, y: (y1 + y3) / 2};
}

async function click(quiz, role, name) {
    const node = await waitFor(quiz, {role, name});
    const {x, y} = await centre(quiz, node);
    await quiz.page.mouse.click(x, y);
    await settle(quiz);
    return node;
}

async function key(quiz, ...keys) {
    for (const combination of keys) {
        const parts = combination.split('+');
        for (const part of parts.slice(0, -1))
            await quiz.page.keyboard.down(part);
        await quiz.page.keyboard.press(parts.at(-1));
        for (const part of parts.slice(0, -1).reverse())
            await quiz.page.keyboard.up(part);
        await settle(quiz);
    }
}

// Two frames: what the input did is painted and in the tree.
function settle(quiz) {
    return quiz.page.evaluate(() => new Promise(resolve =>
        requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 30)))));
}

module.exports = {siteWith, serve, launch, open, tree, find, waitFor, centre, click, key, settle, kWindow};
