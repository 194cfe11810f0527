// SPDX-License-Identifier: GPL-3.0-or-later
// What a desktop's shortcut and file system give a program, done by its page:
// the address's switches become its command line, the settings file beside
// the pages its environment, and its quiz file, fetched from the pages'
// folder, lies in its own folder, where it reads it as on the desktop.
'use strict';

// A quiz named by the address: letters, digits, "-" and "_" alone, so that
// the name can only be a file of the pages' own folder.
const kQuizName = /^[A-Za-z0-9_-]{1,64}$/;
// Larger than any quiz by far; a bigger answer is not read at all.
const kMaxFileBytes = 4 * 1024 * 1024;
// Parameters that would hold the access code: never read, and taken out of
// the address, which the browser keeps in its history.
const kCodeParameters = ['code', 'codeacces', 'code_acces'];

// The file to read for the address's parameters: the program's own, or the
// one ?quiz=NAME names (NAME plus the program's extension); or why not.
function quizFile(params, dataFile) {
    if (!params.has('quiz'))
        return {file: dataFile};
    const name = params.get('quiz');
    if (!kQuizName.test(name))
        return {refused: `Le quiz « ${name} » que demande l'adresse est refusé : son nom ne peut tenir que `
                         + 'des lettres sans accent, des chiffres, « - » et « _ », sans dossier ni autre site.'};
    return {file: name + dataFile.slice(dataFile.lastIndexOf('.'))};
}

// The settings file: one "name=value" a line; "#" starts a comment line.
function parseSettings(text) {
    const settings = new Map();
    for (const line of text.split(/\r\n|\r|\n/)) {
        const at = line.indexOf('=');
        if (line.trimStart().startsWith('#') || at < 0)
            continue;
        settings.set(line.slice(0, at).trim().toLowerCase(), line.slice(at + 1).trim());
    }
    return settings;
}

// The command line: ?V or ?O in the address, else the settings' "demarrage".
function programArguments(params, settings) {
    for (const letter of ['V', 'O'])
        if (params.has(letter) || params.has(letter.toLowerCase()))
            return ['/' + letter];
    const start = (settings.get('demarrage') ?? '').toUpperCase();
    return start === '/V' || start === '/O' ? [start] : [];
}

// The environment: the access code from the settings file alone.
function programEnvironment(settings, codeVariable) {
    const environment = {};
    if (codeVariable && settings.has('codeacces'))
        environment[codeVariable] = settings.get('codeacces');
    return environment;
}

// The address without the parameters that would hold a code; null when it has none.
function addressWithoutCode(href) {
    const url = new URL(href);
    const found = [...url.searchParams.keys()].filter(key => kCodeParameters.includes(key.toLowerCase()));
    if (found.length === 0)
        return null;
    for (const key of found)
        url.searchParams.delete(key);
    return url.href;
}

// A file of the pages' own folder, its bytes as the server keeps them, or
// null: missing, refused by the server, on another site, or too large.
async function fetchBeside(name, limit = kMaxFileBytes) {
    let response;
    try {
        response = await fetch(name, {mode: 'same-origin', credentials: 'same-origin', redirect: 'error',
                                      cache: 'no-cache'});
    } catch (error) {
        console.warn(`${name} : ${error.message}`);
        return null;
    }
    if (!response.ok)
        return null;
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
        const {done, value} = await reader.read();
        if (done)
            break;
        size += value.length;
        if (size > limit) {
            await reader.cancel();
            console.warn(`${name} dépasse ${limit} octets : il n'est pas lu.`);
            return null;
        }
        parts.push(value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
    }
    return bytes;
}

// Quit, or a data file the program cannot use, ends it: back to the site's first page.
function quizEnded() {
    if (!window.quizStayOnExit)
        location.assign('index.html');
}

async function startQuiz() {
    window.quizEnded = quizEnded;
    const page = document.body.dataset;
    const without = addressWithoutCode(location.href);
    if (without !== null) {
        history.replaceState(null, '', without);
        console.warn("Le code d'accès ne se donne pas dans l'adresse : il est ignoré.");
    }
    const params = new URLSearchParams(location.search);
    const settingsBytes = page.settings ? await fetchBeside(page.settings) : null;
    const settings = parseSettings(settingsBytes ? new TextDecoder('windows-1252').decode(settingsBytes) : '');
    const wanted = quizFile(params, page.dataFile);
    if (wanted.refused)
        console.warn(wanted.refused);
    const quiz = wanted.file ? await fetchBeside(wanted.file) : null;
    const screen = document.getElementById('ecran');
    await qtLoad({
        thisProgram: page.program,
        arguments: programArguments(params, settings),
        // The program's folder is its working folder, where it reads its data file.
        preRun: [instance => {
            if (quiz)
                instance.FS.writeFile(`${instance.FS.cwd()}/${page.dataFile}`, quiz);
        }],
        qt: {
            entryFunction: window[`${page.program}_entry`],
            containerElements: [screen],
            // For the tests alone: a fixed draw, the start-up probe.
            environment: {...programEnvironment(settings, page.codeVariable), ...(window.quizEnvironment ?? {})},
            onLoaded: () => document.getElementById('chargement').remove(),
            onExit: exit => {
                if (exit.crashed)
                    document.getElementById('ecran').textContent = `Le programme s'est arrêté : ${exit.text}`;
            },
        },
    });
}

if (typeof module !== 'undefined')
    module.exports = {quizFile, parseSettings, programArguments, programEnvironment, addressWithoutCode, fetchBeside};
else
    startQuiz();
