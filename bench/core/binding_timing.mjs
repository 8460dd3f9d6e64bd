// A timed run of the browser's core module under node: its size (whole and gzip -9), the time to
// load and instantiate it, to the first exercise after that, and of an answer cycle.
// node --no-experimental-fetch binding_timing.mjs MODULE

import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

const modulePath = process.argv[2];
const bytes = readFileSync(modulePath);
const started = performance.now();
const { default: createKorvinaCore } = await import(pathToFileURL(modulePath).href);
const core = await createKorvinaCore();
const loaded = performance.now();
const trainer = new core.Trainer(7, 3);
trainer.start();
trainer.openPage(1);
const firstExercise = performance.now();

const cycles = 1000;
for (let i = 0; i < cycles; ++i) {
  trainer.typeCell(0, "1");
  trainer.check();
}
const answered = performance.now();
trainer.delete();

console.log(`module                  ${bytes.length} bytes, ${gzipSync(bytes, { level: 9 }).length} gzip -9`);
console.log(`load and instantiate    ${(loaded - started).toFixed(1)} ms`);
console.log(`first exercise after it ${(firstExercise - loaded).toFixed(1)} ms`);
console.log(`answer cycle            ${((answered - firstExercise) / cycles).toFixed(3)} ms (type, check, next exercise)`);
