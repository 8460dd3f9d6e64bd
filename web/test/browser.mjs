// The page in Debian's chromium, as a learner uses it: whole exercises on every page, right and
// wrong, by keyboard alone and on a phone's viewport; axe on every page and state; its storage
// when the browser keeps nothing; and not one request beyond the file itself.
//   node test/browser.mjs --page <korvina.html> --differences <folder>
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));

function argument(name, fallback) {
    const at = process.argv.indexOf(name);
    return at >= 0 && at + 1 < process.argv.length ? resolve(process.argv[at + 1]) : fallback;
}

const pagePath = argument('--page', resolve(here, '../../build-web/korvina.html'));
const differences = argument('--differences', resolve(here, '../../build-web/screenshot-differences'));
const pageUrl = pathToFileURL(pagePath).href;
const axeSource = readFileSync(resolve(here, '../node_modules/axe-core/axe.min.js'), 'utf8');

const desktop = { width: 1366, height: 768 };
const phone = { width: 390, height: 844 };

let browser;
const requests = [];
const problems = [];

before(async () => {
    rmSync(differences, { recursive: true, force: true });
    browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true });
});

after(async () => {
    await browser?.close();
});

function watch(page) {
    page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warning') {
            problems.push(message.text());
        }
    });
    page.on('pageerror', (error) => problems.push(error.message));
}

// Counts what the live region and the notice are given, so that "said once" can be checked.
function countSpeech() {
    window.__spoken = [];
    window.__notices = 0;
    document.addEventListener('DOMContentLoaded', () => {
        const verdict = document.getElementById('verdict');
        const notice = document.getElementById('notice');
        new MutationObserver(() => {
            if (verdict.textContent !== '') {
                window.__spoken.push(verdict.textContent);
            }
        }).observe(verdict, { childList: true, characterData: true, subtree: true });
        new MutationObserver(() => {
            window.__notices += 1;
        }).observe(notice, { childList: true });
    });
}

// A page in a context of its own unless one is given, so that nothing one test kept in the
// browser's storage reaches another.
async function open({ seed = 1, viewport = desktop, inContext } = {}) {
    const own = inContext ?? (await browser.newContext({ viewport, locale: 'de-DE', timezoneId: 'Europe/Berlin' }));
    if (inContext === undefined) {
        own.on('request', (request) => requests.push(request.url()));
    }
    const page = await own.newPage();
    if (inContext === undefined) {
        page.once('close', () => own.close());
    }
    await page.setViewportSize(viewport);
    watch(page);
    await page.addInitScript(countSpeech);
    await page.goto(`${pageUrl}#seed=${seed}`);
    await page.waitForSelector('html[data-ready]', { state: 'attached' });
    return page;
}

async function noAxeViolations(page, state) {
    if (!(await page.evaluate(() => 'axe' in window))) {
        // Through the debugger, which the page's policy does not govern; the page itself could
        // not load a script.
        await page.evaluate(axeSource);
    }
    const result = await page.evaluate(async () => {
        const run = await window.axe.run(document, { resultTypes: ['violations'] });
        return run.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(result, [], `axe on ${state}`);
}

const modeButton = (page, name) => page.getByRole('navigation').getByRole('button', { name, exact: true });
const checkButton = (page) => page.getByRole('button', { name: 'Berechnen', exact: true });

// What the live region was given, the page's opening words first.
async function spoken(page) {
    return page.evaluate(() => window.__spoken);
}

// The correct solution the page shows beside a wrong answer, read back from its MathML.
async function shownSolution(page) {
    return page.evaluate(() => {
        const figure = document.querySelectorAll('.feedback figure')[1];
        const value = figure.querySelector('.solution-value');
        const rows = [...value.querySelectorAll('mtr')].map((row) =>
            [...row.querySelectorAll('mtd')].map((cell) => cell.textContent.replace('\u2212', '-')),
        );
        const fraction = value.querySelector('mfrac');
        const determinant = fraction === null ? null : fraction.lastElementChild.textContent.replace('\u2212', '-');
        const single = rows.length === 0 ? value.querySelector('mn')?.textContent.replace('\u2212', '-') : undefined;
        const text = value.querySelector('p')?.textContent;
        return { rows, determinant, single, text };
    });
}

async function formLabels(page) {
    return page.locator('#result-form option').allTextContents();
}

// Enters a solution as `shownSolution` read it: the form, the fields, or the button.
async function enter(page, solution) {
    if (solution.text !== undefined) {
        const labels = await formLabels(page);
        if (labels.includes(solution.text)) {
            await page.selectOption('#result-form', { label: solution.text });
            await checkButton(page).click();
            return;
        }
        await page.getByRole('button', { name: solution.text }).click();
        return;
    }
    if (solution.rows.length > 0) {
        const rows = solution.rows.length;
        const columns = solution.rows[0].length;
        if ((await page.locator('#result-form').count()) > 0) {
            await page.selectOption('#result-form', { label: `${rows}x${columns}-Matrix` });
        }
        if (solution.determinant !== null) {
            await page.getByLabel('det A', { exact: true }).fill(solution.determinant);
        }
        for (let r = 0; r < rows; ++r) {
            for (let c = 0; c < columns; ++c) {
                await page.getByLabel(`Zeile ${r + 1}, Spalte ${c + 1}`, { exact: true }).fill(solution.rows[r][c]);
            }
        }
    } else {
        if ((await page.locator('#result-form').count()) > 0) {
            await page.selectOption('#result-form', { label: 'Skalar' });
        }
        await page.getByRole('textbox').first().fill(solution.single);
    }
    await checkButton(page).click();
}

// A wrong answer: empty fields, or an answer button (the first unless told).
async function answerWrong(page, button = 0) {
    if ((await checkButton(page).count()) > 0) {
        await checkButton(page).click();
    } else {
        await page.locator('.answer-buttons button').nth(button).click();
    }
}

const modes = [
    'Transponierte Matrix',
    'Addition / Subtraktion',
    'Multiplikation mit Skalar',
    'Matrizen - Multiplikation',
    'Determinanten',
    'Inverse Matrix',
    'Spezielle Matrizen',
];

describe('every exercise page, right and wrong', () => {
    for (const [index, mode] of modes.entries()) {
        test(mode, async () => {
            // Two pages with one seed get the same exercises: the first answers wrongly and shows
            // the solution, which the second enters.
            const seed = 100 + index;
            let wrong = await open({ seed });
            await modeButton(wrong, mode).click();
            await noAxeViolations(wrong, `${mode}, new exercise`);
            await answerWrong(wrong);
            const verdict = () => wrong.locator('.feedback .verdict-message').textContent();
            if ((await verdict()).startsWith('Richtig')) {
                // The first button was the right one, so the second is wrong; on a fresh page,
                // for the same exercise.
                await wrong.close();
                wrong = await open({ seed });
                await modeButton(wrong, mode).click();
                await answerWrong(wrong, 1);
            }
            assert.match(await verdict(), /^Leider falsch/);
            await noAxeViolations(wrong, `${mode}, wrong answer`);
            await wrong.waitForFunction(() => window.__spoken.some((s) => s.startsWith('Leider falsch')));
            await wrong.waitForTimeout(150);
            const said = await spoken(wrong);
            assert.equal(said.filter((s) => s.startsWith('Leider falsch')).length, 1, 'the verdict is said once');
            const solution = await shownSolution(wrong);

            await wrong.getByRole('button', { name: 'Lösungsweg anzeigen' }).click();
            await assert.doesNotReject(wrong.getByRole('heading', { level: 2 }).waitFor());
            assert.ok((await wrong.locator('#worked-solution math').count()) > 0, 'the worked solution is typeset');
            await noAxeViolations(wrong, `${mode}, worked solution`);
            await wrong.getByRole('button', { name: 'Lösungsweg anzeigen', expanded: true }).click();
            assert.equal(await wrong.locator('#worked-solution').count(), 0, 'the button hides it again');
            await wrong.close();

            const right = await open({ seed });
            await modeButton(right, mode).click();
            await enter(right, solution);
            assert.equal(await right.locator('.feedback .verdict-message').textContent(), 'Richtig!');
            await noAxeViolations(right, `${mode}, right answer`);
            await right.close();
        });
    }

    test('the next answer closes the worked solution of the one before', async () => {
        const page = await open({ seed: 5 });
        await modeButton(page, 'Addition / Subtraktion').click();
        await checkButton(page).click();
        await page.getByRole('button', { name: 'Lösungsweg anzeigen' }).click();
        assert.equal(await page.locator('#worked-solution').count(), 1);
        await checkButton(page).click();
        assert.equal(await page.locator('#worked-solution').count(), 0);
        await page.getByRole('button', { name: 'Lösungsweg anzeigen', expanded: false }).waitFor();
        await page.close();
    });

    test('a wrong entry is marked, and the others are not', async () => {
        const page = await open({ seed: 7 });
        await modeButton(page, 'Transponierte Matrix').click();
        await answerWrong(page);
        const solution = await shownSolution(page);
        await page.close();

        const again = await open({ seed: 7 });
        await modeButton(again, 'Transponierte Matrix').click();
        const rows = solution.rows.length;
        const columns = solution.rows[0].length;
        await again.selectOption('#result-form', { label: `${rows}x${columns}-Matrix` });
        for (let r = 0; r < rows; ++r) {
            for (let c = 0; c < columns; ++c) {
                const entry = r === 0 && c === 0 ? String(Number(solution.rows[0][0]) + 1) : solution.rows[r][c];
                await again.getByLabel(`Zeile ${r + 1}, Spalte ${c + 1}`, { exact: true }).fill(entry);
            }
        }
        await checkButton(again).click();
        const learner = again.locator('.feedback figure').first();
        assert.equal(await learner.locator('.mark-wrong').count(), 1);
        assert.equal(await learner.locator('mtd').count(), rows * columns);
        await again.close();
    });
});

describe('the live region', () => {
    test('two checks in quick succession: only the last verdict is said', async () => {
        const page = await open({ seed: 9 });
        await modeButton(page, 'Addition / Subtraktion').click();
        await page.evaluate(() => {
            // The second check redraws the page, so each click finds its button anew.
            document.querySelector('button.primary').click();
            document.querySelector('button.primary').click();
        });
        await page.waitForFunction(() => window.__spoken.some((s) => s.startsWith('Leider falsch')));
        await page.waitForTimeout(150);
        const said = (await spoken(page)).filter((s) => s.startsWith('Leider falsch'));
        assert.deepEqual(said, [await page.locator('#verdict').textContent()]);
        await page.close();
    });
});

describe('page 8, row reduction', () => {
    const boardOf = (page) =>
        page.evaluate(() =>
            [...document.querySelectorAll('.board mtr')].map((row) =>
                [...row.querySelectorAll('mtd')].map((cell) => cell.textContent.replace('\u2212', '-')),
            ),
        );

    // A swap needs no arithmetic: the new rows are the old ones, exchanged. Gives the board
    // it was typed on.
    async function typeSwap(page) {
        const board = await boardOf(page);
        await page.getByRole('textbox', { name: 'Umformung' }).fill('Z1 <-> Z2');
        const columns = board[0].length;
        for (const [r, row] of [board[1], board[0]].entries()) {
            for (let c = 0; c < columns; ++c) {
                const cell = page.getByRole('textbox', { name: `neue Matrix, Zeile ${r + 1}, Spalte ${c + 1}`, exact: true });
                await cell.fill(row[c].replace(/^(-?)(\d+)(\d)$/, '$1$2/$3'));
            }
        }
        return board;
    }

    test('a refused command, an accepted step and a wrong goal', async () => {
        const page = await open({ seed: 3 });
        await modeButton(page, 'Gauß-Verfahren').click();
        await noAxeViolations(page, 'page 8, new exercise');
        await page.getByRole('combobox', { name: 'Art der Aufgabe' }).selectOption({ label: 'Rang' });
        const command = page.getByRole('textbox', { name: 'Umformung' });
        await command.fill('Z1 = 0*Z1');
        await command.press('Enter');
        assert.match(await page.locator('.feedback .verdict-message').textContent(), /keine erlaubte Umformung/);
        assert.equal(await command.getAttribute('aria-invalid'), 'true');
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'field-100', 'the command to mend keeps the focus');
        await noAxeViolations(page, 'page 8, refused command');

        await typeSwap(page);
        await checkButton(page).click();
        const accepted = await page.locator('.feedback .verdict-message').textContent();
        assert.doesNotMatch(accepted, /Rechenfehler|keine erlaubte/, accepted);
        const result = page.getByRole('textbox', { name: 'Ergebnis' });
        await result.fill('Rang = 17');
        await result.press('Enter');
        assert.ok((await page.locator('.feedback .verdict-message').textContent()).length > 0);
        await noAxeViolations(page, 'page 8, after a goal claimed');
        await page.close();
    });

    test('Enter in the empty result field makes the step; with a result typed it claims the goal', async () => {
        const page = await open({ seed: 3 });
        await modeButton(page, 'Gauß-Verfahren').click();
        const [first, second, ...others] = await typeSwap(page);
        const result = page.getByRole('textbox', { name: 'Ergebnis' });
        await result.press('Enter');
        assert.deepEqual(await boardOf(page), [second, first, ...others], 'the board took the step');
        const message = () => page.locator('.feedback .verdict-message').textContent();
        const stepped = await message();
        await result.fill('Rang = 17');
        await result.press('Enter');
        assert.notEqual(await message(), stepped, 'the goal is judged');
        await page.close();
    });
});

describe('page 9, processes', () => {
    // M from the graph's words: column j holds the arrows leaving state j.
    async function matrixFromGraph(page) {
        const lines = await page.locator('.graph-words li').allTextContents();
        const states = await page.locator('.graph .state-name').allTextContents();
        const m = states.map(() => states.map(() => '0'));
        for (const line of lines) {
            const [, from, to, p] = /^Von (\w) nach (\w): (.+)$/.exec(line);
            m[states.indexOf(to)][states.indexOf(from)] = p;
        }
        return m;
    }
    // Every notation the page takes: "0,4", "40 %", "4/10".
    const written = (value, k) => {
        const tenths = /^0,(\d)$/.exec(value);
        if (tenths === null || k % 3 === 0) {
            return value;
        }
        return k % 3 === 1 ? `${tenths[1]}0 %` : `${tenths[1]}/10`;
    };
    const message = (page) => page.locator('.feedback .verdict-message').textContent();

    test('a graph answered right and wrong, by keyboard alone', async () => {
        const page = await open({ seed: 91 });
        await modeButton(page, 'Prozesse').click();
        await noAxeViolations(page, 'page 9, new exercise');
        const kind = page.getByRole('combobox', { name: 'Art der Aufgabe:' });
        await kind.focus();
        await page.keyboard.press('PageDown');
        assert.equal(await kind.evaluate((select) => select.selectedIndex), 1, 'Page Down picks the graph, once');
        assert.ok((await page.locator('.graph circle').count()) >= 2, 'the states are drawn');
        assert.equal(await page.locator('.graph-words li').count(), await page.locator('.graph .arrow').count());
        await noAxeViolations(page, 'page 9, a graph');

        const m = await matrixFromGraph(page);
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'field-400');
        for (const [k, value] of m.flat().entries()) {
            await page.keyboard.type(written(value, k));
            await page.keyboard.press('Tab');
        }
        await page.keyboard.press('Shift+Tab');
        await page.keyboard.press('Enter');
        assert.match(await message(page), /^Richtig!/);
        await page.waitForFunction(() => window.__spoken.some((s) => s.startsWith('Richtig!')));
        await noAxeViolations(page, 'page 9, right answer');

        // Enter again: the next graph, its fields empty.
        await page.keyboard.press('Enter');
        assert.equal(await page.locator('.feedback').count(), 0);
        assert.equal(await page.locator('#field-400').inputValue(), '');
        const next = await matrixFromGraph(page);
        await page.locator('#field-400').focus();
        await page.keyboard.type('abc');
        await page.keyboard.press('Enter');
        assert.match(await message(page), /„abc“/);
        assert.equal(await page.locator('#field-400').getAttribute('aria-invalid'), 'true');
        await noAxeViolations(page, 'page 9, a cell refused');

        // One entry off: it alone is marked, the correct matrix beside it.
        const cells = next.flat();
        for (const [k, value] of cells.entries()) {
            await page.locator(`#field-${400 + k}`).fill(k === 0 ? (value === '1' ? '0' : '1') : value);
        }
        await page.locator('#field-400').press('Enter');
        assert.match(await message(page), /^Leider falsch/);
        await page.waitForTimeout(150);
        assert.equal((await spoken(page)).filter((s) => s.startsWith('Leider falsch')).length, 1, 'the verdict is said once');
        const learner = page.locator('.feedback figure').first();
        assert.equal(await learner.locator('.mark-wrong').count(), 1);
        const correct = await page.locator('.feedback .solution-value mtd').allTextContents();
        // A stacked fraction reads as its numerator and denominator run together.
        assert.deepEqual(correct, cells.map((c) => c.replace('/', '')));
        await noAxeViolations(page, 'page 9, wrong answer');
        await page.getByRole('button', { name: 'Lösungsweg anzeigen' }).click();
        assert.match(await page.locator('#worked-solution').textContent(), /Von A nach/);
        await noAxeViolations(page, 'page 9, worked solution');
        await page.close();
    });

    test('the kinds with a matrix given set it in MathML, fractions stacked', async () => {
        const page = await open({ seed: 92 });
        await modeButton(page, 'Prozesse').click();
        const kind = page.getByRole('combobox', { name: 'Art der Aufgabe:' });
        for (const label of ['Nächster Zustand', 'Fixvektor', 'Populationsmodell']) {
            await kind.selectOption({ label });
            assert.ok((await page.locator('.board math mtable').count()) >= 1, label);
            assert.equal(await page.locator('.graph').count(), 0, label);
            const names = await page.locator('.answer input').evaluateAll((inputs) =>
                inputs.map((input) => input.labels[0]?.textContent ?? ''),
            );
            assert.ok(names.length > 0 && names.every((name) => name !== ''), `${label}: every field named`);
            await noAxeViolations(page, `page 9, ${label}`);
        }
        await page.close();
    });
});

describe('the other pages', () => {
    test('hints, information and evaluation with the counts, the progress and its CSV table', async () => {
        const page = await open({ seed: 11 });
        await modeButton(page, 'Determinanten').click();
        await answerWrong(page);
        for (const name of ['Hinweise', 'Info', 'Auswertung', 'Hauptmenü']) {
            await modeButton(page, name).click();
            const heading = page.getByRole('heading', { level: 1 });
            assert.equal(await page.evaluate(() => document.activeElement?.id), 'heading', `${name} takes the focus to its heading`);
            assert.ok((await heading.textContent()).length > 0);
            await noAxeViolations(page, name);
        }
        await page.locator('.keys summary').click();
        assert.deepEqual(await page.locator('.keys dt').allTextContents(), [
            'Enter', '1 … 8', 'Bild ↑', 'Bild ↓', 'Alt+A', 'Alt+I', 'Alt+H', 'Alt+L', 'Alt+W', 'Alt+Z', 'Esc',
        ], 'the desktop keys a browser leaves to the page');
        await noAxeViolations(page, 'the key list');
        await modeButton(page, 'Auswertung').click();
        assert.equal(await page.locator('.keys[open]').count(), 1, 'the key list stays open on the next page');
        const row = page.locator('.evaluation').getByRole('row', { name: /Determinanten/ });
        assert.deepEqual(await row.locator('td').allTextContents(), ['0', '1', '0 %']);

        // "Lernstand" over every answer kept, and the teacher's table as the window writes it.
        await page.keyboard.press('Alt+L');
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'progress-heading');
        const skill = page.locator('.progress .skill-row');
        assert.equal(await skill.count(), 1);
        assert.equal(await skill.locator('td').last().textContent(), 'jetzt');
        const [download] = await Promise.all([
            page.waitForEvent('download'),
            page.getByRole('button', { name: 'Lernstand als CSV herunterladen' }).click(),
        ]);
        assert.equal(download.suggestedFilename(), 'lernstand.csv');
        const csv = readFileSync(await download.path());
        assert.deepEqual([...csv.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'UTF-8 with its byte-order mark');
        const lines = csv.toString('utf8').slice(1).split('\r\n');
        assert.equal(lines[0], 'Zeit;Modus;Fähigkeit;Aufgabe;Antwort;Ergebnis;Sekunden;Lösungsweg');
        assert.match(lines[1], /;Determinanten;.*;falsch;/);
        await page.close();
    });
});

describe('keyboard alone', () => {
    test('a whole exercise, the form box, answer buttons and page keys', async () => {
        const page = await open({ seed: 21 });
        // Through the menu by Tab: the first mode after "Hauptmenü".
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Transponierte Matrizen');
        const form = page.locator('#result-form');
        const chosen = () => form.evaluate((select) => select.selectedIndex);
        const before = await chosen();
        await form.focus();
        await page.keyboard.press('PageDown');
        assert.equal(await chosen(), before + 1, 'Page Down picks the next form, once');
        await page.keyboard.press('PageUp');
        assert.equal(await chosen(), before);
        await page.keyboard.press('PageDown');
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'result-form');
        await page.keyboard.press('Tab');
        await page.keyboard.type('5');
        await page.keyboard.press('Enter');
        assert.equal(await page.locator('.feedback').count(), 1, 'Enter in a field checks the answer');
        assert.match(await page.evaluate(() => document.activeElement?.id ?? ''), /^field-/);

        await page.keyboard.press('Escape');
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'heading');
        await modeButton(page, 'Spezielle Matrizen').focus();
        await page.keyboard.press('Enter');
        await page.keyboard.press('3');
        assert.equal(await page.locator('.feedback').count(), 1, 'a digit presses its answer button');
        await page.keyboard.press('Alt+A');
        assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Auswertung');
        await page.close();
    });

    test('an action that stays on its page keeps the focus where it was', async () => {
        // Nothing is due in a fresh browser: the review stays on the menu with a notice.
        const page = await open({ seed: 22 });
        const review = page.getByRole('button', { name: 'Fällige Aufgaben wiederholen' });
        const focused = () => page.evaluate(() => document.activeElement?.dataset.focus);
        await review.focus();
        await page.keyboard.press('Enter');
        assert.ok((await page.locator('.review-notice').count()) > 0, 'the review says why it did not start');
        assert.equal(await focused(), 'review', 'by its button');
        await page.keyboard.press('Alt+W');
        assert.equal(await focused(), 'review', 'by its key');
        await page.getByRole('heading', { level: 1 }).focus();
        await page.keyboard.press('Alt+W');
        assert.equal(await focused(), 'heading', 'from the heading');
        await page.close();
    });
});

describe('a phone held upright', () => {
    test('390 × 844 by touch: an exercise, no sideways scrolling down to 360 px, targets of 44 px', async () => {
        const touch = await browser.newContext({ viewport: phone, hasTouch: true, isMobile: true });
        touch.on('request', (request) => requests.push(request.url()));
        const page = await open({ seed: 31, viewport: phone, inContext: touch });
        const narrowest = 360;
        for (const mode of ['Hauptmenü', 'Inverse Matrix', 'Gauß-Verfahren', 'Prozesse', 'Auswertung']) {
            await modeButton(page, mode).tap();
            const width = await page.evaluate(() => document.documentElement.scrollWidth);
            assert.ok(width <= phone.width, `${mode}: ${width} px wide`);
            await page.setViewportSize({ ...phone, width: narrowest });
            const narrow = await page.evaluate(() => document.documentElement.scrollWidth);
            assert.ok(narrow <= narrowest, `${mode}: ${narrow} px wide at ${narrowest}`);
            await page.setViewportSize(phone);
            const small = await page.evaluate(() =>
                [...document.querySelectorAll('button, input, select, summary')]
                    .map((e) => ({ e, box: e.getBoundingClientRect() }))
                    .filter(({ box }) => box.width > 0 && (box.width < 44 || box.height < 44))
                    .map(({ e, box }) => `${e.id || e.textContent}: ${box.width}×${box.height}`),
            );
            assert.deepEqual(small, [], `${mode}: touch targets`);
        }
        await noAxeViolations(page, 'phone, evaluation');
        await modeButton(page, 'Inverse Matrix').tap();
        await page.getByLabel('det A', { exact: true }).tap();
        await page.getByLabel('det A', { exact: true }).fill('-3');
        await checkButton(page).tap();
        assert.equal(await page.locator('.feedback').count(), 1);
        await noAxeViolations(page, 'phone, feedback');
        await touch.close();
    });
});

describe('storage', () => {
    test('answers are kept across openings, and the review starts from them', async () => {
        const own = await browser.newContext({ viewport: desktop });
        own.on('request', (request) => requests.push(request.url()));
        const page = await open({ seed: 41, inContext: own });
        await modeButton(page, 'Determinanten').click();
        await answerWrong(page);
        await page.close();
        const again = await open({ seed: 42, inContext: own });
        const kept = await again.evaluate(() => JSON.parse(localStorage.getItem('korvina.answers.v1')));
        assert.equal(kept.length, 1);
        assert.equal(kept[0].right, false);
        await again.getByRole('button', { name: 'Fällige Aufgaben wiederholen' }).click();
        assert.equal(await again.getByRole('heading', { level: 1 }).textContent(), 'Determinanten');
        assert.equal(await again.locator('#notice').textContent(), '');
        await own.close();
    });

    test('two tabs open at once keep the answers of both', async () => {
        const own = await browser.newContext({ viewport: desktop });
        own.on('request', (request) => requests.push(request.url()));
        const first = await open({ seed: 43, inContext: own });
        const second = await open({ seed: 44, inContext: own });
        for (const page of [first, second, first]) {
            await modeButton(page, 'Determinanten').click();
            await answerWrong(page);
        }
        // Read where it was written last: another tab's copy follows a moment later.
        const kept = await first.evaluate(() => JSON.parse(localStorage.getItem('korvina.answers.v1')));
        assert.equal(kept.length, 3);
        await own.close();
    });

    test("page 8's exercise in progress is taken up again at the next opening", async () => {
        const own = await browser.newContext({ viewport: desktop });
        own.on('request', (request) => requests.push(request.url()));
        const boardOf = (page) => page.locator('.board mtd').allTextContents();
        const page = await open({ seed: 81, inContext: own });
        await modeButton(page, 'Gauß-Verfahren').click();
        const board = await boardOf(page);
        const command = page.getByRole('textbox', { name: 'Umformung' });
        await command.fill('Z1 = 0*Z1');
        await command.press('Enter');
        await page.close();
        const again = await open({ seed: 82, inContext: own });
        await modeButton(again, 'Gauß-Verfahren').click();
        assert.deepEqual(await boardOf(again), board);
        await own.close();
    });

    const troubles = [
        {
            name: 'blocked',
            prepare: () => {
                Object.defineProperty(window, 'localStorage', {
                    get() {
                        throw new DOMException('no storage', 'SecurityError');
                    },
                });
            },
            says: /privaten Fenster/,
        },
        {
            name: 'full',
            prepare: () => {
                Storage.prototype.setItem = () => {
                    throw new DOMException('full', 'QuotaExceededError');
                };
            },
            says: /Speicher des Browsers ist voll/,
        },
        {
            name: 'damaged',
            prepare: () => {
                localStorage.setItem('korvina.answers.v1', '{"not": "a list"');
            },
            says: /beschädigt/,
        },
    ];
    for (const trouble of troubles) {
        test(`a ${trouble.name} storage: the trainer goes on and says so once`, async () => {
            const own = await browser.newContext({ viewport: desktop });
            own.on('request', (request) => requests.push(request.url()));
            await own.addInitScript(trouble.prepare);
            const page = await open({ seed: 51, inContext: own });
            await modeButton(page, 'Spezielle Matrizen').click();
            await answerWrong(page);
            await answerWrong(page);
            assert.equal(await page.locator('.feedback').count(), 1, 'answers are still judged');
            assert.match(await page.locator('#notice').textContent(), trouble.says);
            assert.equal(await page.evaluate(() => window.__notices), 1, 'said once');
            await noAxeViolations(page, `${trouble.name} storage`);
            await own.close();
        });
    }
});

describe('screenshots', () => {
    const scenes = [
        { name: 'menu', steps: async () => {} },
        {
            name: 'sum-wrong',
            steps: async (page) => {
                await modeButton(page, 'Addition / Subtraktion').click();
                await answerWrong(page);
            },
        },
        { name: 'gauss', steps: async (page) => modeButton(page, 'Gauß-Verfahren').click() },
        {
            name: 'prozesse-graph',
            steps: async (page) => {
                await modeButton(page, 'Prozesse').click();
                await page.getByRole('combobox', { name: 'Art der Aufgabe:' }).selectOption({ label: 'Graph → Matrix' });
            },
        },
    ];
    // A phone, a laptop, a large screen, and a tablet held upright for the README.
    const sizes = [phone, desktop, { width: 1920, height: 1080 }, { width: 820, height: 1180 }];
    test('the approved pictures at four sizes', async () => {
        const changed = [];
        for (const size of sizes) {
            for (const scene of scenes) {
                const page = await open({ seed: 61, viewport: size });
                await scene.steps(page);
                // The caret and the live region's timer are not part of the picture.
                await page.waitForTimeout(100);
                const picture = await page.screenshot({ fullPage: true, caret: 'hide', animations: 'disabled' });
                const file = join(`${size.width}x${size.height}`, `${scene.name}.png`);
                const approved = join(here, 'approved', file);
                if (!existsSync(approved) || !readFileSync(approved).equals(picture)) {
                    mkdirSync(dirname(join(differences, file)), { recursive: true });
                    writeFileSync(join(differences, file), picture);
                    changed.push(file);
                }
                await page.close();
            }
        }
        assert.deepEqual(changed, [], `new pictures in ${differences}; approve with make approve-web-screenshots`);
    });
});

describe('privacy', () => {
    // Where the page was made to try a request of its own.
    let probeUrl;

    test('the page asks for nothing but itself, and its policy forbids every connection', async () => {
        const page = await open({ seed: 71 });
        const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
        assert.match(policy, /default-src 'none'/);
        assert.match(policy, /connect-src 'none'/);
        assert.doesNotMatch(policy, /'unsafe-eval'|unsafe-inline|https?:|data:|\*/);
        assert.equal(await page.locator('script[src], link[href], img[src], iframe').count(), 0);
        // A request tried anyway is refused, to a server that would answer: one that is not
        // there fails without a policy too, and a cross-origin one that is would still be asked.
        const asked = [];
        const server = createServer((request, response) => {
            asked.push(request.url);
            response.writeHead(200, { 'access-control-allow-origin': '*' });
            response.end('answered');
        });
        await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
        probeUrl = `http://127.0.0.1:${server.address().port}/probe`;
        try {
            const outcome = await page.evaluate(
                (url) =>
                    new Promise((resolve) => {
                        const request = new XMLHttpRequest();
                        request.open('GET', url);
                        request.onload = () => resolve('answered');
                        request.onerror = () => resolve('refused');
                        request.send();
                    }),
                probeUrl,
            );
            assert.equal(outcome, 'refused');
        } finally {
            server.close();
        }
        assert.deepEqual(asked, [], 'the server was never asked');
        await page.close();
    });

    test('served over HTTP it is the same page, and asks for nothing else', async () => {
        const html = readFileSync(pagePath);
        const asked = [];
        const server = createServer((request, response) => {
            asked.push(request.url);
            response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
            response.end(html);
        });
        await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
        try {
            const own = await browser.newContext({ viewport: desktop });
            const page = await own.newPage();
            watch(page);
            await page.goto(`http://127.0.0.1:${server.address().port}/korvina.html#seed=5`);
            await page.waitForSelector('html[data-ready]', { state: 'attached' });
            await modeButton(page, 'Inverse Matrix').click();
            await answerWrong(page);
            assert.equal(await page.locator('.feedback').count(), 1);
            await own.close();
        } finally {
            server.close();
        }
        assert.deepEqual(asked, ['/korvina.html']);
    });

    // Last: every page that ran before has had its say.
    test('no page made a request or logged an error', () => {
        const others = requests.filter((url) => url.split('#')[0] !== pageUrl && url !== probeUrl);
        assert.deepEqual(others, []);
        // The refused probe is logged as the policy's violation.
        const unexpected = problems.filter((text) => probeUrl === undefined || !text.includes(probeUrl));
        assert.deepEqual(unexpected, []);
    });
});
