// Runs the script of learner actions through the JavaScript module, as the browser page calls it,
// and compares the transcript with the desktop core's, byte for byte.
// node --no-experimental-fetch binding_transcript.mjs MODULE SCRIPT GOLDEN

import { readFileSync, writeFileSync } from "node:fs";
import { pathToFileURL } from "node:url";

const [modulePath, scriptPath, goldenPath] = process.argv.slice(2);
const started = performance.now();
const { default: createKorvinaCore } = await import(pathToFileURL(modulePath).href);
const core = await createKorvinaCore();
const loaded = performance.now();

let trainer = null;
let clock = [0, 0];
let kept = "";
let firstExerciseAt = null;
const kinds = new Set(["mixed", "system", "rank", "inverse"]);

function run(line) {
  const words = line.split(" ");
  const rest = (n) => words.slice(n).join(" ");
  const number = (i) => Number(words[i]);
  if (words[0] === "seed") {
    kept = trainer?.keptRowReduction() ?? "";
    trainer?.delete();
    trainer = new core.Trainer(number(1), number(2));
    return null;
  }
  if (!trainer) {
    return "no seed";
  }
  switch (words[0]) {
    case "clock":
      clock = [number(1), number(2)];
      trainer.setClock(...clock);
      return null;
    case "start":
      return trainer.start();
    case "open": {
      const view = trainer.openPage(number(1));
      if (firstExerciseAt === null && view.board.operands.length > 0) {
        firstExerciseAt = performance.now();
      }
      return view;
    }
    case "form":
      return trainer.chooseResultForm(number(1));
    case "step-choice":
      return trainer.stepChoice(number(1));
    case "cell":
      return trainer.typeCell(number(1), rest(2));
    case "check":
      return trainer.check();
    case "button":
      return words[1] === "reason"
        ? trainer.pressReasonButton(number(2))
        : trainer.pressSpecialButton(number(2));
    case "kind":
      return kinds.has(words[1]) ? trainer.chooseRowReductionKind(words[1]) : "unknown action";
    case "process-kind":
      return trainer.chooseProcessKind(number(1));
    case "command":
      return trainer.typeCommand(rest(1));
    case "gauss-cell":
      return trainer.typeRowReductionCell(number(1), number(2), rest(3));
    case "result":
      return trainer.typeResult(rest(1));
    case "step":
      return trainer.stepRowReduction();
    case "goal":
      return trainer.claimGoal();
    case "solution":
      return trainer.workedSolution();
    case "review":
      return trainer.startReview();
    case "go-on":
      return trainer.continueReview();
    case "key":
      return trainer.perform(words[1], number(2));
    case "progress": {
      const rows = trainer.recordedAnswers().map(({ timeUtc, skill, right }) => ({ timeUtc, skill, right }));
      return core.progress(rows, ...clock);
    }
    case "csv":
      return core.csvTable(trainer.recordedAnswers());
    case "kept":
      return trainer.keptRowReduction();
    case "resume":
      trainer.setKeptRowReduction(kept);
      return null;
    case "recorded":
      return trainer.recordedAnswers();
    default:
      return "unknown action";
  }
}

let transcript = "";
for (const line of readFileSync(scriptPath, "utf8").split("\n")) {
  if (line === "" || line.startsWith("#")) {
    continue;
  }
  transcript += `${line}\t${JSON.stringify(run(line))}\n`;
}
trainer?.delete();

const golden = readFileSync(goldenPath, "utf8");
const lines = transcript.split("\n");
const goldenLines = golden.split("\n");
console.log(
  `module loaded in ${(loaded - started).toFixed(1)} ms, first exercise ` +
    `${(firstExerciseAt - loaded).toFixed(1)} ms after; ${lines.length - 1} lines, ` +
    `${Buffer.byteLength(transcript)} bytes`,
);
if (transcript !== golden) {
  const at = lines.findIndex((line, i) => line !== goldenLines[i]);
  const written = `${goldenPath}.js-written`.replace(/.*\//, "");
  writeFileSync(written, transcript);
  console.error(`line ${at + 1} differs from ${goldenPath}:`);
  console.error(`  desktop: ${goldenLines[at]?.slice(0, 400)}`);
  console.error(`  binding: ${lines[at]?.slice(0, 400)}`);
  console.error(`the binding's transcript is in ${written}`);
  process.exit(1);
}
console.log(`the same transcript as the desktop core, byte for byte`);
