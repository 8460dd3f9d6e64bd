// The trainer's core as the browser sees it: the ES module korvina-core.mjs (the WebAssembly
// inlined) made by the wasm build's target korvina_core_js. Every operation is named after what
// the learner does and returns what the page shows; the page never judges. Codes are plain
// numbers (types of number literals, so a bundler needs nothing from this file at run time).
//
//   import createKorvinaCore from "./korvina-core.mjs";
//   const core = await createKorvinaCore();
//   const trainer = new core.Trainer(engineSeed, rowReductionSeed);
//   let view = trainer.start();
//   view = trainer.openPage(2); // the sum page

/** Page codes, as the desktop numbers them. */
export type Page =
  | 0 // MainMenu
  | 1 // Transpose
  | 2 // Sum
  | 3 // Scalar
  | 4 // Product
  | 5 // Determinant
  | 6 // Inverse
  | 7 // Special
  | 8 // Gauss
  | 9 // Prozesse
  | 100 // ResourceError
  | 101 // Hints
  | 102 // Info
  | 103; // Evaluation

/** A result form: a matrix form (its format, rows x columns), "nicht definiert" or "Skalar". */
export type ResultForm =
  | -1 // None
  | 0 // Matrix1x2
  | 1 // Matrix1x3
  | 2 // Matrix2x1
  | 3 // Matrix2x2
  | 4 // Matrix2x3
  | 5 // Matrix3x1
  | 6 // Matrix3x2
  | 7 // Matrix3x3
  | 8 // NotDefined
  | 9; // Scalar

/** Why a determinant is zero: the answer buttons of page 5. */
export type ZeroReason =
  | 0 // ZeroRow
  | 1 // ZeroColumn
  | 2 // EqualRows
  | 3 // EqualColumns
  | 4 // ProportionalRows
  | 5; // ProportionalColumns

/** The kinds of special matrix: the answer buttons of page 7. */
export type SpecialKind =
  | 0 // Zero
  | 1 // Identity
  | 2 // Diagonal
  | 3 // Triangular
  | 4 // Symmetric
  | 5 // SkewSymmetric
  | 6 // Column
  | 7; // Row

/** What an answer button names: a reason (page 5) or a special kind (page 7). */
export type AnswerKind = { reason: ZeroReason } | { special: SpecialKind };

export type KindChoice = "mixed" | "system" | "rank" | "inverse";
export type RowReductionKind = "system" | "rank" | "inverse";

export type Operation =
  | "none"
  | "transpose"
  | "add"
  | "subtract"
  | "scalarMultiple"
  | "product"
  | "determinant"
  | "inverse"
  | "special";

/** Entries row by row. */
export interface MatrixValue {
  rows: number;
  columns: number;
  entries: number[];
}

export interface Operand {
  name: string; // "A", "B"
  matrix: MatrixValue;
}

/** An answer field: cell 0..8 of the grid row by row, 9 the inverse page's det A. */
export interface AnswerField {
  cell: number;
  row: number;
  column: number;
  /** As a screen reader names it: "Zeile 2, Spalte 3", "det A". */
  name: string;
  /** What the learner typed, as the core holds it. */
  text: string;
}

export interface ResultFormOffer {
  form: ResultForm;
  label: string; // "2x3-Matrix", "nicht definiert", "Skalar"
}

export interface AnswerButtonOffer {
  kind: AnswerKind;
  label: string;
}

export type StepOutcome =
  | "none"
  | "inputError"
  | "stepAccepted"
  | "stepRejected"
  | "goalTooEarly"
  | "goalWrong"
  | "goalReached";

export interface CellMark {
  row: number;
  column: number;
  /** "vermutlich": found by fitting, not by the command. */
  likely: boolean;
}

export interface RowReductionFeedback {
  outcome: StepOutcome;
  message: string;
  marks: CellMark[];
  /** The command field is what cannot be read. */
  commandFault: boolean;
}

/** Page 8's board. */
export interface RowReductionBoard {
  kind: RowReductionKind;
  kindChoice: KindChoice;
  kindChoices: { choice: KindChoice; label: string }[];
  rows: number;
  columns: number;
  /** The bar stands after this many columns (none when 0 or equal to columns). */
  leftColumns: number;
  /** Row by row, fractions as the board writes them ("−7/2", with a true minus). */
  cells: string[];
  /** The fields of the new matrix, row by row: their names ("neue Matrix, Zeile 1, Spalte 2")
   *  and what they hold (the board's values, as a learner may type them, until changed). */
  cellNames: string[];
  typedCells: string[];
  /** By row: the command field's text changes it (the others' fields take nothing). */
  changedRows: boolean[];
  command: string;
  result: string;
  commandLabel: string;
  resultLabel: string;
  resultHint: string;
  goalButton: string;
  feedback: RowReductionFeedback;
  /** Tries on the path of the exercise on the board. */
  tries: number;
}

export type ProcessKind =
  | "graphToMatrix"
  | "nextState"
  | "afterSteps"
  | "stateBefore"
  | "stationary"
  | "population";

/** A matrix or vector of page 9, its entries row by row in German notation ("0,7", "1/3"). */
export interface ProcessTable {
  name: string;
  rows: number;
  columns: number;
  cells: string[];
}

export interface ProcessArrow {
  /** States from 0. */
  from: number;
  to: number;
  probability: string;
}

/** Page 9's board. */
export interface ProcessBoard {
  kind: ProcessKind;
  /** 0 "gemischt", then the kinds in their order. */
  kindChoice: number;
  kindLabels: string[];
  kindLabel: string;
  convention: string;
  given: ProcessTable[];
  /** The graph, for an exercise that shows it instead of the matrix; empty otherwise. */
  states: string[];
  arrows: ProcessArrow[];
  /** "Übergangsgraph mit …", then "Von A nach B: 0,3" for every arrow. */
  graphInWords: string[];
  answerName: string;
  answerRows: number;
  answerColumns: number;
  /** Row by row. */
  cellNames: string[];
  typedCells: string[];
  /** A refused cell's reason, or the verdict and how to go on; empty before a try. */
  message: string;
  refused: boolean;
  /** The cells a refusal could not read, or a verdict's wrong entries, row by row. */
  markedCells: boolean[];
  /** Judged: checking again brings the next exercise. */
  answered: boolean;
  solution: ProcessTable | null;
}

export interface Board {
  page: Page;
  title: string;
  instruction: string;
  operands: Operand[];
  operation: Operation;
  /** Page 3's factor; 0 elsewhere. */
  scalar: number;
  resultForm: ResultForm;
  /** The form box's items; empty on a page without one. */
  resultForms: ResultFormOffer[];
  /** The fields to fill, in the order Tab goes. */
  fields: AnswerField[];
  answerButtons: AnswerButtonOffer[];
  checkOffered: boolean;
  /** The hints page's lines. */
  lines: string[];
  rowReduction: RowReductionBoard | null;
  process: ProcessBoard | null;
}

// The worked solution's layout model.
export type Mark = "none" | "right" | "wrong" | "notCounted" | "highlight";
export type SymbolName =
  | "plus"
  | "minus"
  | "times"
  | "equals"
  | "notEquals"
  | "implies"
  | "openParen"
  | "closeParen"
  | "comma"
  | "semicolon";

export interface TextItem {
  type: "text";
  text: string;
  mark: Mark;
}
export interface NumberItem {
  type: "number";
  value: number;
  /** A negative value after an operator is set in parentheses. */
  bracketed: boolean;
  mark: Mark;
}
export interface SymbolItem {
  type: "symbol";
  symbol: SymbolName;
}
export interface ScriptItem {
  type: "script";
  text: string;
  /** Superscript when true, subscript otherwise. */
  raised: boolean;
}
export interface MatrixItem {
  type: "matrix";
  rows: number;
  columns: number;
  /** Bars make it a determinant. */
  bars: boolean;
  entries: number[];
  marks: Mark[];
}
export type Atom = TextItem | NumberItem | SymbolItem | ScriptItem;
export interface FractionItem {
  type: "fraction";
  numerator: Atom[];
  denominator: Atom[];
}
export interface RationalItem {
  type: "rational";
  numerator: number;
  denominator: number;
  mark: Mark;
}
export interface WideMatrixItem {
  type: "wideMatrix";
  rows: number;
  columns: number;
  leftColumns: number;
  cells: { numerator: number; denominator: number; mark: Mark }[];
  rowLabels: string[];
}
export type Item =
  | Atom
  | MatrixItem
  | FractionItem
  | RationalItem
  | WideMatrixItem;
export type Formula = Item[];
export type Link = "equals" | "implies" | "none";

export interface Step {
  caption: string;
  formula: Formula;
  values: Formula[];
  result: Formula;
  valueLink: Link;
  resultLink: Link;
}

export interface LearnerAnswer {
  right: boolean;
  /** The answer as entered, each entry marked. */
  answer: Formula;
  notes: Formula[];
}

/** "Lösungsweg". */
export interface WorkedSolution {
  page: Page;
  heading: string;
  exercise: Formula;
  steps: Step[];
  learner: LearnerAnswer;
  /** The whole solution as a screen reader reads it. */
  plainText: string;
}

export interface CorrectSolution {
  form: ResultForm;
  matrix: MatrixValue | null;
  /** A scalar product, a determinant, det A of an inverse. */
  value: number | null;
  /** The reason or kind the button should have named (pages 5 and 7). */
  kind: AnswerKind | null;
}

/** The answer judged last on this page, while its feedback stands. */
export interface Verdict {
  page: Page;
  right: boolean;
  /** "Richtig!", "Leider falsch! …", page 8's message. */
  message: string;
  correct: CorrectSolution;
  learner: LearnerAnswer;
  /** Entries of the learner's matrix that are wrong, rows and columns from 0. */
  wrongEntries: { row: number; column: number }[];
}

export interface PageCount {
  page: Page;
  mode: string;
  right: number;
  wrong: number;
  percent: number;
}

export interface ReviewState {
  active: boolean;
  skill: string;
  page: Page;
  /** The review's page is not the one shown: offer "Weiter wiederholen". */
  goOnOffered: boolean;
  /** Why no review runs, or that it is done; empty otherwise. */
  notice: string;
}

/** What the page shows after any action. */
export interface View {
  board: Board;
  verdict: Verdict | null;
  /** The "Lösungsweg" button shows. */
  solutionOffered: boolean;
  /** The exercise pages in order. */
  counts: PageCount[];
  review: ReviewState;
  /** What a screen reader says about this action (empty for typing). */
  spoken: string;
}

/** A recorded answer, for the browser's storage and the teacher's CSV. */
export interface RecordedAnswer {
  timeUtc: number;
  page: Page;
  skill: string;
  exercise: string;
  answer: string;
  right: boolean;
  seconds: number;
  solutionOpened: boolean;
}

/** A row of the learner's history, as the review reads it. */
export interface AnswerRow {
  timeUtc: number;
  skill: string;
  right: boolean;
}

/** The actions of the desktop's key table. */
export type KeyAction =
  | "none"
  | "openPage" // argument: the exercise page, from 1
  | "openEvaluation"
  | "openInfo"
  | "openHints"
  | "answerButton" // argument: the answer button's place among those shown, from 0
  | "openSolution"
  | "openWorksheet"
  | "openProgress"
  | "review"
  | "check"
  | "claimGoal"
  | "previousForm"
  | "nextForm"
  | "quit"
  | "swallow"; // a modified Enter, Page Up or Page Down: does nothing

export interface KeyBinding {
  /** As the desktop writes the key sequence: "Alt+1", "Return", "Ctrl+L", "PgDown". */
  keys: string;
  action: KeyAction;
  argument: number;
}

export declare class Trainer {
  /** The engine is one per module: a new trainer seeds it afresh. */
  constructor(engineSeed: number, rowReductionSeed: number);
  /** Now, in seconds since 1970 UTC, and the learner's offset east of UTC. */
  setClock(nowUtc: number, utcOffsetSeconds: number): void;
  start(): View;
  openPage(page: Page): View;
  chooseResultForm(form: ResultForm): View;
  /** Page Up (-1) / Page Down (+1): the form box's item, or page 8's or page 9's kind. */
  stepChoice(step: number): View;
  /** Page 9's kind box: 0 "gemischt", then the kinds. Its cells are typeCell's, row by row;
   *  check() judges them, and once the verdict stands brings the next exercise. */
  chooseProcessKind(choiceIndex: number): View;
  typeCell(cell: number, text: string): View;
  /** The check button or Enter (page 8: the step). */
  check(): View;
  pressReasonButton(reason: ZeroReason): View;
  pressSpecialButton(kind: SpecialKind): View;
  chooseRowReductionKind(choice: KindChoice): View;
  typeCommand(text: string): View;
  typeRowReductionCell(row: number, column: number, text: string): View;
  typeResult(text: string): View;
  stepRowReduction(): View;
  /** "Ziel erreicht". */
  claimGoal(): View;
  /** Null unless an answer's solution is offered; asking marks the answer as looked up. */
  workedSolution(): WorkedSolution | null;
  setRecordedRows(rows: AnswerRow[]): void;
  /** Page 8's exercise in progress, to keep in storage; null while it has no tries. */
  keptRowReduction(): string | null;
  /** The kept exercise of an earlier sitting; taken up when page 8 first opens. */
  setKeptRowReduction(encoded: string): void;
  startReview(): View;
  continueReview(): View;
  recordedAnswers(): RecordedAnswer[];
  /** A key's action, done on the page shown as the desktop does it ("check" on page 8 is the
   *  step; Enter in the result field with a result typed is claimGoal()). The worked solution,
   *  worksheet, progress window and quit are the page's own and change nothing here. */
  perform(action: KeyAction, argument: number): View;
  view(): View;
  delete(): void;
}

export interface Tally {
  answers: number;
  right: number;
  /** Whole percent right; null without an answer. */
  percent: number | null;
}

export interface SkillProgress {
  skill: string;
  label: string;
  all: Tally;
  recent: Tally;
  /** Leitner box 1..6; null for a skill not in the schedule. */
  box: number | null;
  due: boolean;
  dueUtc: number | null;
}

export interface ModeProgress {
  page: Page;
  mode: string;
  all: Tally;
  /** Over the latest answers. */
  recent: Tally;
  /** The plot's days, oldest first, today last. */
  days: Tally[];
  skills: SkillProgress[];
}

/** What the desktop's "Lernstand" shows. */
export interface Progress {
  /** How many skills are due, or when the next one falls due. */
  dueSummary: string;
  modes: ModeProgress[];
}

export interface KorvinaCore {
  Trainer: typeof Trainer;
  /** The desktop's key table, every bound key once. */
  keyBindings(): KeyBinding[];
  /** The progress over the rows recorded so far (oldest first). */
  progress(rows: AnswerRow[], nowUtc: number, utcOffsetSeconds: number): Progress;
  /** The teacher's table as the desktop exports it (UTF-8 with BOM, ";", CR LF). */
  csvTable(answers: RecordedAnswer[]): string;
}

declare function createKorvinaCore(options?: object): Promise<KorvinaCore>;
export default createKorvinaCore;
