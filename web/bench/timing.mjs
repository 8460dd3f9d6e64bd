// How fast the page is in Debian's chromium, and how large its file: the core ready and the
// menu drawn after loading, an exercise page opened, an answer judged with its feedback on
// screen (to the next frame), and the file's size with gzip -9.
//   node bench/timing.mjs <korvina.html> [rounds]
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const file = resolve(process.argv[2] ?? '../build-web/korvina.html');
const rounds = Number(process.argv[3] ?? 30);
const url = pathToFileURL(file).href;

function summary(name, samples) {
    const sorted = [...samples].sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
    return `${name.padEnd(34)} median ${at(0.5).toFixed(2).padStart(7)} ms   p95 ${at(0.95).toFixed(2).padStart(7)} ms   (${samples.length} runs)`;
}

const launchStart = performance.now();
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true });
const launched = performance.now() - launchStart;
const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });

const ready = [];
const firstExercise = [];
const judged = [];
const toFrame = [];
for (let round = 0; round < rounds; ++round) {
    const page = await context.newPage();
    await page.goto(`${url}#seed=${round + 1}`);
    await page.waitForSelector('html[data-ready]', { state: 'attached' });
    // From the start of the navigation to the menu on screen, the core loaded.
    ready.push(await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(performance.now())))));
    // A click on a mode until its exercise is laid out, and a check until its feedback is: the
    // core's work, the page drawn anew and the browser's style and layout (forced), and then
    // until the next frame, which also waits for the display's beat.
    const [open, check, frameAfter] = await page.evaluate(async () => {
        const layout = () => document.body.getBoundingClientRect().height;
        const buttons = [...document.querySelectorAll('nav button')];
        const sum = buttons.find((b) => b.dataset.focus === 'page-2');
        let start = performance.now();
        sum.click();
        layout();
        const opened = performance.now() - start;
        await new Promise((done) => setTimeout(done, 50));
        start = performance.now();
        document.querySelector('button.primary').click();
        layout();
        const drawn = document.querySelector('.feedback') !== null ? performance.now() - start : NaN;
        await new Promise((done) => requestAnimationFrame(done));
        return [opened, drawn, performance.now() - start];
    });
    firstExercise.push(open);
    judged.push(check);
    toFrame.push(frameAfter);
    await page.close();
}
await browser.close();

const bytes = readFileSync(file);
console.log(`korvina.html: ${bytes.length} bytes, ${gzipSync(bytes, { level: 9 }).length} with gzip -9`);
console.log(`browser launch                     ${launched.toFixed(0)} ms`);
console.log(summary('load to menu drawn, core ready', ready));
console.log(summary('mode clicked to exercise laid out', firstExercise));
console.log(summary('check clicked to feedback laid out', judged));
console.log(summary('check clicked to the next frame', toFrame));
