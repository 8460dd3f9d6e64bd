// The browser page: it gathers what the learner does, hands it to the core, and shows the plain
// values the core returns. It judges nothing and knows no mode's rules.

import createKorvinaCore from 'korvina-core';
import type {
    AnswerButtonOffer,
    AnswerRow,
    KeyBinding,
    KorvinaCore,
    Progress,
    RecordedAnswer,
    Tally,
    AnswerKind,
    Board,
    Page,
    ProcessBoard,
    ProcessTable,
    ResultForm,
    ResultFormOffer,
    RowReductionBoard,
    Trainer,
    Verdict,
    View,
    WorkedSolution,
} from 'korvina-core';
import { formula } from './formula';
import { graphPicture } from './graph';
import { pageKeys, type PageKeys } from './keys';
import { fractionOrNumber, identifier, math, mathElement, matrix, number, operator, type MathNode } from './math';
import { AnswerStore, troubleText } from './storage';
import { evaluationWords, fieldWords, progressWords, words } from './words';

// The pages the page opens by code; typed against the core's own list.
const mainMenu: Page = 0;
const hintsPage: Page = 101;
const infoPage: Page = 102;
const evaluationPage: Page = 103;
const firstExercisePage: Page = 1;
const lastExercisePage: Page = 9;

const notDefined: ResultForm = 8;

// Which element the learner was in, so that a redrawn page puts the focus back.
type FocusKey = string;
// Where the focus was on something that has no key of its own.
const headingKey: FocusKey = 'heading';

interface PageState {
    core: KorvinaCore;
    keys: PageKeys;
    trainer: Trainer;
    view: View;
    store: AnswerStore;
    storedFromSitting: number;
    // The board before the last action: the verdict names a form or a kind that it offered.
    previous: Board | null;
    solutionShown: WorkedSolution | null;
}

const pageRoot = document.getElementById('page') as HTMLElement;
const liveVerdict = document.getElementById('verdict') as HTMLElement;
const notice = document.getElementById('notice') as HTMLElement;

function element<K extends keyof HTMLElementTagNameMap>(
    tag: K,
    props: Partial<{ className: string; text: string; id: string }> = {},
    ...children: (Node | string)[]
): HTMLElementTagNameMap[K] {
    const node = document.createElement(tag);
    if (props.className !== undefined) {
        node.className = props.className;
    }
    if (props.text !== undefined) {
        node.textContent = props.text;
    }
    if (props.id !== undefined) {
        node.id = props.id;
    }
    node.append(...children);
    return node;
}

function button(text: string, onClick: () => void, focusKey: FocusKey, className = 'action'): HTMLButtonElement {
    const b = element('button', { className, text });
    b.type = 'button';
    b.dataset['focus'] = focusKey;
    b.addEventListener('click', onClick);
    return b;
}

function isExercisePage(page: Page): boolean {
    return page >= firstExercisePage && page <= lastExercisePage;
}

let state: PageState;

// Now, as the core takes it: seconds since the epoch and the local offset from UTC in seconds.
function clockNow(): [number, number] {
    const now = new Date();
    return [Math.floor(now.getTime() / 1000), -now.getTimezoneOffset() * 60];
}

function nowClock(trainer: Trainer): void {
    trainer.setClock(...clockNow());
}

// What the progress and the review need of each kept answer.
function answerRows(answers: RecordedAnswer[]): AnswerRow[] {
    return answers.map(({ timeUtc, skill, right }) => ({ timeUtc, skill, right }));
}

// Runs one learner action through the core and shows its result: the page drawn anew, the
// focus where it belongs, and the core's words in the live region.
function act(action: (trainer: Trainer) => View, focus?: FocusKey): void {
    const before = state.view;
    // Without a place of its own, an action that stays on the page leaves the focus where it
    // was: the redrawn page would otherwise drop it to the document's start.
    const focused = focus ?? focusKeyOf(document.activeElement);
    nowClock(state.trainer);
    const view = action(state.trainer);
    state.previous = before.board;
    state.view = view;
    const pageChanged = view.board.page !== before.board.page;
    // A shown solution belongs to the answer judged last: a new answer closes it.
    const judged = keepAnswers();
    if (judged || view.verdict === null || pageChanged || !view.solutionOffered) {
        state.solutionShown = null;
    }
    render();
    if (pageChanged) {
        focusHeading();
    } else {
        restoreFocus(focused);
    }
    speak(view.spoken);
}

function focusKeyOf(active: Element | null): FocusKey | undefined {
    if (!(active instanceof HTMLElement) || !pageRoot.contains(active)) {
        return undefined;
    }
    return active.dataset['focus'] ?? headingKey;
}

// Whether the action recorded an answer.
function keepAnswers(): boolean {
    const sitting = state.trainer.recordedAnswers();
    const recorded = sitting.length > state.storedFromSitting;
    state.store.add(sitting.slice(state.storedFromSitting));
    state.storedFromSitting = sitting.length;
    if (state.view.board.rowReduction !== null) {
        state.store.keepRowReduction(state.trainer.keptRowReduction());
    }
    return recorded;
}

// Each verdict once: emptied first, so that the same words twice are still read twice. A
// verdict still waiting is dropped: two quick actions must not have the first one read late.
let pendingSpeech: number | undefined;

function speak(text: string): void {
    window.clearTimeout(pendingSpeech);
    liveVerdict.textContent = '';
    if (text !== '') {
        pendingSpeech = window.setTimeout(() => {
            liveVerdict.textContent = text;
        }, 50);
    }
}

function focusHeading(): void {
    document.getElementById('heading')?.focus();
}

function restoreFocus(key: FocusKey | undefined): void {
    if (key === undefined) {
        return;
    }
    // Where that element is gone (the next exercise asks otherwise), the first field takes the
    // focus, or else the heading.
    const target =
        pageRoot.querySelector<HTMLElement>(`[data-focus="${CSS.escape(key)}"]`) ??
        pageRoot.querySelector<HTMLElement>('.answer input') ??
        document.getElementById('heading');
    target?.focus();
}

// ---- Navigation.

function navigation(view: View): HTMLElement {
    const nav = element('nav', { className: 'modes' });
    nav.setAttribute('aria-label', words.mainMenu);
    const list = element('ul');
    const entry = (text: string, page: Page, current: boolean): void => {
        const b = button(text, () => act((t) => t.openPage(page)), `page-${page}`, 'mode');
        if (current) {
            b.setAttribute('aria-current', 'page');
        }
        list.append(element('li', {}, b));
    };
    entry(words.mainMenu, mainMenu, view.board.page === mainMenu);
    for (const count of view.counts) {
        entry(count.mode, count.page, view.board.page === count.page);
    }
    entry(words.hints, hintsPage, view.board.page === hintsPage);
    entry(words.info, infoPage, view.board.page === infoPage);
    entry(words.evaluation, evaluationPage, view.board.page === evaluationPage);
    nav.append(list);
    return nav;
}

function reviewBar(view: View): HTMLElement | null {
    const bar = element('div', { className: 'review' });
    if (view.board.page === mainMenu) {
        const start = button(words.review, () => act((t) => t.startReview()), 'review');
        start.setAttribute('aria-label', words.reviewName);
        start.setAttribute('aria-keyshortcuts', 'Alt+W');
        const progress = button(progressWords.title, openProgress, 'progress');
        progress.setAttribute('aria-label', progressWords.buttonName);
        progress.setAttribute('aria-keyshortcuts', 'Alt+L');
        bar.append(start, progress);
    }
    if (view.review.goOnOffered) {
        bar.append(button(words.reviewGoOn, () => act((t) => t.continueReview()), 'review-go-on'));
    }
    if (view.review.notice !== '') {
        bar.append(element('p', { className: 'review-notice', text: view.review.notice }));
    }
    return bar.childElementCount === 0 ? null : bar;
}

// ---- The board: what the exercise gives.

function matrixOf(rows: number, columns: number, entries: number[]): MathNode {
    return matrix({ rows, columns, entry: (r, c) => number(entries[r * columns + c] ?? 0) });
}

function asked(board: Board): MathNode | null {
    const a = identifier('A');
    const b = identifier('B');
    switch (board.operation) {
        case 'transpose':
            return mathElement('msup', a, identifier('T'));
        case 'add':
            return mathElement('mrow', a, operator('+'), b);
        case 'subtract':
            return mathElement('mrow', a, operator('\u2212'), b);
        case 'scalarMultiple':
            return mathElement('mrow', number(board.scalar), operator('\u00B7'), a);
        case 'product':
            return mathElement('mrow', a, operator('\u00B7'), b);
        case 'determinant':
            return mathElement('mrow', mathElement('mi', 'det'), a);
        case 'inverse':
            return mathElement('msup', a, number(-1));
        case 'special':
        case 'none':
            return null;
    }
}

function boardSection(board: Board): HTMLElement {
    const section = element('section', { className: 'board' });
    section.setAttribute('aria-label', fieldWords.board);
    for (const operand of board.operands) {
        const { rows, columns, entries } = operand.matrix;
        section.append(
            math(undefined, mathElement('mrow', identifier(operand.name), operator('='), matrixOf(rows, columns, entries))),
        );
    }
    const question = asked(board);
    if (question !== null) {
        section.append(math(undefined, mathElement('mrow', question, operator('='), operator('?'))));
    }
    return section;
}

// ---- The answer: form box, fields, answer buttons, check.

function answerField(cell: number, name: string, text: string, onType: (value: string) => void): HTMLElement {
    const id = `field-${cell}`;
    const label = element('label', { className: 'visually-hidden', text: name });
    label.htmlFor = id;
    const input = element('input', { id });
    input.type = 'text';
    // Not "numeric" or "decimal": a tablet's number pad then lacks the minus, the slash or
    // the comma.
    input.inputMode = 'text';
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.setAttribute('autocapitalize', 'off');
    input.enterKeyHint = 'done';
    input.value = text;
    input.dataset['focus'] = id;
    input.addEventListener('input', () => onType(input.value));
    return element('div', { className: 'field' }, label, input);
}

function formBox(board: Board): HTMLElement {
    const id = 'result-form';
    const label = element('label', { text: words.resultFormLabel });
    label.htmlFor = id;
    const select = element('select', { id });
    select.dataset['focus'] = id;
    select.setAttribute('aria-keyshortcuts', 'PageUp PageDown');
    for (const offer of board.resultForms) {
        const option = element('option', { text: offer.label });
        option.value = String(offer.form);
        option.selected = offer.form === board.resultForm;
        select.append(option);
    }
    select.addEventListener('change', () => {
        const form = Number(select.value) as ResultForm;
        act((t) => t.chooseResultForm(form), id);
    });
    return element('div', { className: 'form-box' }, label, select);
}

function pressKind(kind: AnswerKind): (t: Trainer) => View {
    return 'reason' in kind ? (t) => t.pressReasonButton(kind.reason) : (t) => t.pressSpecialButton(kind.special);
}

function answerButtons(offers: AnswerButtonOffer[]): HTMLElement {
    const group = element('div', { className: 'answer-buttons' });
    group.setAttribute('role', 'group');
    offers.forEach((offer, index) => {
        const key = String(index + 1);
        const b = button('', () => act(pressKind(offer.kind), `answer-${index}`), `answer-${index}`, 'answer-button');
        b.append(element('span', { className: 'key', text: key }), ' ', offer.label);
        b.setAttribute('aria-keyshortcuts', key);
        group.append(b);
    });
    return group;
}

function checkButton(): HTMLButtonElement {
    const b = button(words.check, () => act((t) => t.check(), firstFieldKey()), 'check', 'action primary');
    b.setAttribute('aria-keyshortcuts', 'Enter');
    return b;
}

function firstFieldKey(): FocusKey {
    if (state.view.board.process !== null) {
        return `field-${processCellKey}`;
    }
    const first = state.view.board.fields[0];
    return first === undefined ? 'check' : `field-${first.cell}`;
}

function answerArea(board: Board): HTMLElement {
    const area = element('form', { className: 'answer' });
    area.addEventListener('submit', (event) => event.preventDefault());
    if (board.resultForms.length > 0) {
        area.append(formBox(board));
    }
    const determinant = board.fields.filter((f) => f.cell === 9);
    const grid = board.fields.filter((f) => f.cell !== 9);
    for (const field of determinant) {
        area.append(answerField(field.cell, field.name, field.text, (v) => state.trainer.typeCell(field.cell, v)));
    }
    if (grid.length > 0) {
        const columns = Math.max(...grid.map((f) => f.column)) + 1;
        const cells = element('div', { className: 'grid' });
        cells.style.gridTemplateColumns = `repeat(${columns}, minmax(var(--target), var(--cell)))`;
        for (const field of grid) {
            cells.append(answerField(field.cell, field.name, field.text, (v) => state.trainer.typeCell(field.cell, v)));
        }
        area.append(cells);
    }
    if (board.answerButtons.length > 0) {
        area.append(answerButtons(board.answerButtons));
    }
    if (board.checkOffered) {
        area.append(checkButton());
    }
    return area;
}

// ---- Feedback: the verdict, the learner's answer beside the correct one, the worked way.

function formLabel(form: ResultForm): string | undefined {
    const offers: ResultFormOffer[] = [...(state.previous?.resultForms ?? []), ...state.view.board.resultForms];
    return offers.find((o) => o.form === form)?.label;
}

function kindLabel(kind: AnswerKind): string | undefined {
    const offers = [...(state.previous?.answerButtons ?? []), ...state.view.board.answerButtons];
    return offers.find((o) => JSON.stringify(o.kind) === JSON.stringify(kind))?.label;
}

function correctSolution(verdict: Verdict): HTMLElement {
    const { correct } = verdict;
    const shown = element('div', { className: 'solution-value' });
    if (correct.matrix !== null) {
        const { rows, columns, entries } = correct.matrix;
        const solved = matrixOf(rows, columns, entries);
        // The inverse: 1 / det A times the adjugate, as the page asks for it.
        shown.append(
            math(
                undefined,
                correct.value === null
                    ? solved
                    : mathElement('mrow', mathElement('mfrac', number(1), number(correct.value)), operator('\u00B7'), solved),
            ),
        );
    } else if (correct.value !== null) {
        shown.append(math(undefined, number(correct.value)));
    } else if (correct.kind !== null) {
        shown.append(element('p', { text: kindLabel(correct.kind) ?? '' }));
    } else if (correct.form === notDefined) {
        shown.append(element('p', { text: formLabel(correct.form) ?? '' }));
    }
    return shown;
}

function feedback(view: View): HTMLElement | null {
    const verdict = view.verdict;
    if (verdict === null || verdict.page !== view.board.page) {
        return null;
    }
    const section = element('section', { className: verdict.right ? 'feedback right' : 'feedback wrong' });
    section.setAttribute('aria-labelledby', 'verdict-message');
    section.append(element('p', { className: 'verdict-message', id: 'verdict-message', text: verdict.message }));
    const compare = element('div', { className: 'compare' });
    compare.append(
        element('figure', {}, element('figcaption', { text: words.answerLabel }), formula(verdict.learner.answer)),
    );
    if (!verdict.right) {
        compare.append(element('figure', {}, element('figcaption', { text: words.correctLabel }), correctSolution(verdict)));
    }
    section.append(compare);
    for (const note of verdict.learner.notes) {
        section.append(element('div', { className: 'note' }, formula(note)));
    }
    section.append(...solutionParts(view));
    return section;
}

// "Lösungsweg" while the core offers it, and the solution once asked for.
function solutionParts(view: View): HTMLElement[] {
    const parts: HTMLElement[] = [];
    if (view.solutionOffered) {
        const open = button(words.solution, () => showSolution(), 'solution');
        open.setAttribute('aria-label', words.solutionName);
        open.setAttribute('aria-expanded', String(state.solutionShown !== null));
        open.setAttribute('aria-controls', 'worked-solution');
        parts.push(open);
    }
    if (state.solutionShown !== null) {
        parts.push(workedSolution(state.solutionShown));
    }
    return parts;
}

// The button shows the solution, and hides it again.
function showSolution(): void {
    if (state.solutionShown !== null) {
        state.solutionShown = null;
        render();
        restoreFocus('solution');
        return;
    }
    state.solutionShown = state.trainer.workedSolution();
    render();
    document.getElementById('worked-solution-heading')?.focus();
}

// "= …" or "⇒ …" before a line that follows from the one above.
function linked(line: HTMLElement, link: 'equals' | 'implies' | 'none'): HTMLElement {
    if (link !== 'none') {
        const symbol = link === 'equals' ? '=' : '\u21D2';
        const row = line.querySelector('math > mrow');
        if (row !== null) {
            row.prepend(operator(symbol));
        } else {
            line.prepend(`${symbol} `);
        }
    }
    return line;
}

function workedSolution(solution: WorkedSolution): HTMLElement {
    const section = element('section', { className: 'worked', id: 'worked-solution' });
    const heading = element('h2', { text: solution.heading, id: 'worked-solution-heading' });
    heading.tabIndex = -1;
    section.append(heading, formula(solution.exercise));
    const steps = element('ol', { className: 'steps' });
    for (const step of solution.steps) {
        const item = element('li');
        if (step.caption !== '') {
            item.append(element('p', { className: 'caption', text: step.caption }));
        }
        if (step.formula.length > 0) {
            item.append(formula(step.formula));
        }
        for (const value of step.values) {
            item.append(linked(formula(value), step.valueLink));
        }
        if (step.result.length > 0) {
            item.append(linked(formula(step.result), step.resultLink));
        }
        steps.append(item);
    }
    section.append(steps);
    section.append(element('p', { className: 'visually-hidden', text: solution.plainText }));
    return section;
}

// ---- Page 8: row reduction.

const newCellKey = 200;

// Rows the command leaves alone take no entries; their fields show the board's values.
function followCommand(rr: RowReductionBoard, within: ParentNode = pageRoot): void {
    for (let r = 0; r < rr.rows; ++r) {
        const changed = rr.changedRows[r] ?? true;
        for (let c = 0; c < rr.columns; ++c) {
            const at = r * rr.columns + c;
            const input = within.querySelector<HTMLInputElement>(`#field-${newCellKey + at}`);
            if (input === null) {
                continue;
            }
            input.readOnly = !changed;
            if (!changed) {
                input.value = rr.typedCells[at] ?? '';
            }
        }
    }
}

function rowReductionPage(rr: RowReductionBoard): HTMLElement[] {
    const parts: HTMLElement[] = [];
    const kindId = 'row-reduction-kind';
    const kindLabelElement = element('label', { text: fieldWords.rowReductionKind });
    kindLabelElement.htmlFor = kindId;
    const kind = element('select', { id: kindId });
    kind.dataset['focus'] = kindId;
    for (const choice of rr.kindChoices) {
        const option = element('option', { text: choice.label });
        option.value = choice.choice;
        option.selected = choice.choice === rr.kindChoice;
        kind.append(option);
    }
    kind.addEventListener('change', () => {
        const choice = rr.kindChoices.find((c) => c.choice === kind.value)?.choice;
        if (choice !== undefined) {
            act((t) => t.chooseRowReductionKind(choice), kindId);
        }
    });
    parts.push(element('div', { className: 'form-box' }, kindLabelElement, kind));

    const marks = new Map(rr.feedback.marks.map((m) => [`${m.row},${m.column}`, m.likely]));
    const board = element('section', { className: 'board' });
    board.setAttribute('aria-label', fieldWords.board);
    board.append(
        math(
            undefined,
            matrix({
                rows: rr.rows,
                columns: rr.columns,
                entry: (r, c) => fractionOrNumber((rr.cells[r * rr.columns + c] ?? '').replace('\u2212', '-')),
                cellClass: (r, c) => {
                    const likely = marks.get(`${r},${c}`);
                    return likely === undefined ? undefined : likely ? 'mark-likely' : 'mark-wrong';
                },
                barBefore: rr.leftColumns > 0 && rr.leftColumns < rr.columns ? rr.leftColumns : undefined,
                delimiters: 'brackets',
            }),
        ),
    );
    parts.push(board);

    const form = element('form', { className: 'answer row-reduction' });
    form.addEventListener('submit', (event) => event.preventDefault());
    const command = answerField(100, rr.commandLabel, rr.command, (v) => {
        // The command decides which rows take new entries: those fields follow as it is typed.
        const typed = state.trainer.typeCommand(v).board.rowReduction;
        if (typed !== null) {
            followCommand(typed);
        }
    });
    command.classList.add('wide');
    command.querySelector('label')?.classList.remove('visually-hidden');
    if (rr.feedback.commandFault) {
        command.querySelector('input')?.setAttribute('aria-invalid', 'true');
    }
    form.append(command);

    const cells = element('div', { className: 'grid new-matrix' });
    cells.style.gridTemplateColumns = `repeat(${rr.columns}, minmax(var(--target), var(--cell)))`;
    for (let r = 0; r < rr.rows; ++r) {
        for (let c = 0; c < rr.columns; ++c) {
            const at = r * rr.columns + c;
            cells.append(
                answerField(newCellKey + at, rr.cellNames[at] ?? '', rr.typedCells[at] ?? '', (v) =>
                    state.trainer.typeRowReductionCell(r, c, v),
                ),
            );
        }
    }
    form.append(cells, checkButton());
    followCommand(rr, cells);

    const result = answerField(300, rr.resultLabel, rr.result, (v) => state.trainer.typeResult(v));
    result.classList.add('wide');
    result.querySelector('label')?.classList.remove('visually-hidden');
    const resultInput = result.querySelector('input');
    const hint = element('p', { className: 'hint', id: 'result-hint', text: rr.resultHint });
    resultInput?.setAttribute('aria-describedby', 'result-hint');
    resultInput?.addEventListener('keydown', (event) => {
        // Enter states a result typed here; in the empty field it is the step, as anywhere else.
        if (event.key === 'Enter' && resultInput.value.trim() !== '') {
            event.preventDefault();
            event.stopPropagation();
            act((t) => t.claimGoal(), 'field-300');
        }
    });
    const goal = button(rr.goalButton, () => act((t) => t.claimGoal(), 'field-300'), 'goal', 'action');
    goal.setAttribute('aria-keyshortcuts', 'Alt+Z');
    form.append(result, hint, goal);
    parts.push(form);

    if (rr.feedback.message !== '') {
        const accepted = rr.feedback.outcome === 'stepAccepted' || rr.feedback.outcome === 'goalReached';
        parts.push(
            element(
                'section',
                { className: accepted ? 'feedback right' : 'feedback wrong' },
                element('p', { className: 'verdict-message', text: rr.feedback.message }),
            ),
        );
    }
    return parts;
}

// ---- Page 9: processes.

const processCellKey = 400;
const processKindId = 'process-kind';

function processTable(table: ProcessTable, marked: boolean[] = []): MathNode {
    return math(
        undefined,
        mathElement(
            'mrow',
            identifier(table.name),
            operator('='),
            matrix({
                rows: table.rows,
                columns: table.columns,
                entry: (r, c) => fractionOrNumber(table.cells[r * table.columns + c] ?? ''),
                cellClass: (r, c) => (marked[r * table.columns + c] === true ? 'mark-wrong' : undefined),
            }),
        ),
    );
}

function processKindBox(p: ProcessBoard): HTMLElement {
    const label = element('label', { text: p.kindLabel });
    label.htmlFor = processKindId;
    const select = element('select', { id: processKindId });
    select.dataset['focus'] = processKindId;
    select.setAttribute('aria-keyshortcuts', 'PageUp PageDown');
    p.kindLabels.forEach((text, index) => {
        const option = element('option', { text });
        option.value = String(index);
        option.selected = index === p.kindChoice;
        select.append(option);
    });
    select.addEventListener('change', () => {
        const choice = Number(select.value);
        act((t) => t.chooseProcessKind(choice), processKindId);
    });
    return element('div', { className: 'form-box' }, label, select);
}

function processBoardSection(p: ProcessBoard): HTMLElement {
    const section = element('section', { className: 'board process' });
    section.setAttribute('aria-label', fieldWords.board);
    if (p.states.length > 0) {
        const [title = '', ...arrows] = p.graphInWords;
        const list = element('ul', { className: 'graph-words' });
        for (const line of arrows) {
            list.append(element('li', { text: line }));
        }
        section.append(
            element('figure', { className: 'graph-figure' }, graphPicture(p.states, p.arrows, title),
                element('figcaption', {}, element('p', { text: title }), list)),
        );
    }
    for (const table of p.given) {
        section.append(processTable(table));
    }
    return section;
}

function processAnswer(p: ProcessBoard): HTMLElement {
    const area = element('form', { className: 'answer process-answer' });
    area.addEventListener('submit', (event) => event.preventDefault());
    // Inline: a block formula scrolls, and so would take a place in the Tab order.
    area.append(mathElement('math', identifier(p.answerName), operator('=')));
    const cells = element('div', { className: 'grid' });
    cells.style.gridTemplateColumns = `repeat(${p.answerColumns}, minmax(var(--target), var(--cell)))`;
    p.cellNames.forEach((name, k) => {
        const field = answerField(processCellKey + k, name, p.typedCells[k] ?? '', (v) => state.trainer.typeCell(k, v));
        if (p.markedCells[k] === true) {
            field.querySelector('input')?.setAttribute('aria-invalid', 'true');
        }
        cells.append(field);
    });
    area.append(cells, checkButton());
    return area;
}

function processFeedback(view: View, p: ProcessBoard): HTMLElement | null {
    if (p.message === '') {
        return null;
    }
    const right = !p.refused && view.verdict?.right === true;
    const section = element('section', { className: right ? 'feedback right' : 'feedback wrong' });
    section.setAttribute('aria-labelledby', 'verdict-message');
    section.append(element('p', { className: 'verdict-message', id: 'verdict-message', text: p.message }));
    const verdict = view.verdict;
    if (p.answered && verdict !== null && verdict.page === view.board.page) {
        const compare = element('div', { className: 'compare' });
        compare.append(element('figure', {}, element('figcaption', { text: words.answerLabel }), formula(verdict.learner.answer)));
        if (!verdict.right && p.solution !== null) {
            compare.append(
                element('figure', {}, element('figcaption', { text: words.correctLabel }),
                    element('div', { className: 'solution-value' }, processTable(p.solution))),
            );
        }
        section.append(compare);
        for (const note of verdict.learner.notes) {
            section.append(element('div', { className: 'note' }, formula(note)));
        }
        section.append(...solutionParts(view));
    }
    return section;
}

function processPage(view: View, p: ProcessBoard): HTMLElement[] {
    // The kind box right before the fields, so that Tab goes on from it to the first cell.
    const parts: HTMLElement[] = [element('p', { className: 'convention', text: p.convention }),
        processBoardSection(p), processKindBox(p), processAnswer(p)];
    const shown = processFeedback(view, p);
    if (shown !== null) {
        parts.push(shown);
    }
    return parts;
}

// ---- The other pages.

function evaluationTable(view: View): HTMLElement {
    const table = element('table', { className: 'counts evaluation' });
    const head = element('tr');
    for (const title of [evaluationWords.mode, evaluationWords.right, evaluationWords.wrong, evaluationWords.percent]) {
        const cell = element('th', { text: title });
        cell.scope = 'col';
        head.append(cell);
    }
    table.append(element('thead', {}, head));
    const body = element('tbody');
    for (const count of view.counts) {
        const row = element('tr');
        row.append(
            element('th', { text: count.mode }),
            element('td', { text: String(count.right) }),
            element('td', { text: String(count.wrong) }),
            element('td', { text: `${count.percent} %` }),
        );
        body.append(row);
    }
    table.append(body);
    // Its columns need more than a phone's width: the table scrolls, not the page, and by
    // keyboard too.
    const scroller = element('div', { className: 'table-scroll' }, table);
    scroller.tabIndex = 0;
    scroller.setAttribute('role', 'region');
    scroller.setAttribute('aria-label', words.evaluation);
    return scroller;
}

function downloadAnswers(): void {
    const table = state.core.csvTable(state.store.all());
    const link = element('a');
    link.href = URL.createObjectURL(new Blob([table], { type: 'text/csv;charset=utf-8' }));
    link.download = words.exportFileName;
    link.click();
    URL.revokeObjectURL(link.href);
}

// ---- "Lernstand": the progress over every answer kept, as the window shows it.

function share(tally: Tally): string {
    return tally.percent === null ? progressWords.noValue : `${tally.percent} %`;
}

const dueTime = new Intl.DateTimeFormat('de-DE', { dateStyle: 'medium', timeStyle: 'short' });

function progressSection(progress: Progress): HTMLElement {
    const section = element('section', { className: 'progress' });
    const heading = element('h2', { text: progressWords.title, id: 'progress-heading' });
    heading.tabIndex = -1;
    section.setAttribute('aria-labelledby', 'progress-heading');
    section.append(heading, element('p', { text: progress.dueSummary }));
    const table = element('table', { className: 'counts' });
    table.append(element('caption', { className: 'visually-hidden', text: progressWords.tableName }));
    const head = element('tr');
    for (const title of [progressWords.modeSkill, progressWords.answers, progressWords.shareAll,
        progressWords.shareRecent, progressWords.box, progressWords.due]) {
        const cell = element('th', { text: title });
        cell.scope = 'col';
        head.append(cell);
    }
    const body = element('tbody');
    for (const mode of progress.modes) {
        const row = element('tr', { className: 'mode-row' });
        const name = element('th', { text: mode.mode });
        name.scope = 'row';
        row.append(name, element('td', { text: String(mode.all.answers) }), element('td', { text: share(mode.all) }),
            element('td', { text: share(mode.recent) }), element('td'), element('td'));
        body.append(row);
        for (const skill of mode.skills) {
            const line = element('tr', { className: 'skill-row' });
            const label = element('th', { text: skill.label });
            label.scope = 'row';
            const due = skill.due
                ? progressWords.dueNow
                : skill.dueUtc === null
                  ? progressWords.noValue
                  : dueTime.format(new Date(skill.dueUtc * 1000));
            line.append(label, element('td', { text: String(skill.all.answers) }), element('td', { text: share(skill.all) }),
                element('td', { text: share(skill.recent) }),
                element('td', { text: skill.box === null ? progressWords.noValue : String(skill.box) }),
                element('td', { text: due }));
            body.append(line);
        }
    }
    table.append(element('thead', {}, head), body);
    section.append(table);
    return section;
}

function progressNow(): Progress {
    return state.core.progress(answerRows(state.store.all()), ...clockNow());
}

// The window opens "Lernstand" in a window of its own; here it stands on the evaluation page.
function openProgress(): void {
    if (state.view.board.page !== evaluationPage) {
        act((t) => t.openPage(evaluationPage));
    }
    document.getElementById('progress-heading')?.focus();
}

// The key list never changes, so it is made once and carried from one drawing of the page
// to the next; it also stays open once the learner opened it.
let keysShown: HTMLElement | undefined;

function keysSection(): HTMLElement {
    const details = element('details', { className: 'keys' });
    const summary = element('summary', { text: words.keysHeading });
    summary.dataset['focus'] = 'keys';
    details.append(summary);
    const list = element('dl');
    for (const { keys, what } of state.keys.list()) {
        list.append(element('dt', {}, element('kbd', { text: keys })), element('dd', { text: what }));
    }
    details.append(list);
    return details;
}

function render(): void {
    const { view } = state;
    const { board } = view;
    const heading = element('h1', { text: board.title, id: 'heading' });
    heading.tabIndex = -1;
    heading.dataset['focus'] = headingKey;
    const content = element('div', { className: 'content' }, heading);
    if (board.instruction !== '') {
        content.append(element('p', { className: 'instruction', text: board.instruction }));
    }
    const review = reviewBar(view);
    if (review !== null) {
        content.append(review);
    }
    if (board.rowReduction !== null) {
        content.append(...rowReductionPage(board.rowReduction), ...solutionParts(view));
    } else if (board.process !== null) {
        content.append(...processPage(view, board.process));
    } else if (isExercisePage(board.page)) {
        content.append(boardSection(board), answerArea(board));
        const shown = feedback(view);
        if (shown !== null) {
            content.append(shown);
        }
    }
    if (board.lines.length > 0) {
        const lines = element('div', { className: 'lines' });
        for (const line of board.lines) {
            lines.append(element('p', { text: line }));
        }
        content.append(lines);
    }
    if (board.page === evaluationPage) {
        content.append(evaluationTable(view), progressSection(progressNow()));
    }
    if (board.page === mainMenu || board.page === evaluationPage) {
        content.append(button(words.exportButton, downloadAnswers, 'export'));
    }
    keysShown ??= keysSection();
    content.append(keysShown);
    pageRoot.replaceChildren(navigation(view), content);
    document.title = `${board.title} – Korvina`;
}

// ---- Keys.

function isTextField(target: EventTarget | null): boolean {
    return target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement;
}

// Whether a key's action applies where the focus is, and where the focus goes after it.
function runKey(binding: KeyBinding, event: KeyboardEvent): boolean {
    const { board } = state.view;
    const inField = isTextField(event.target);
    const perform = (focus?: FocusKey): true => {
        act((t) => t.perform(binding.action, binding.argument), focus);
        return true;
    };
    switch (binding.action) {
        case 'check':
            // Enter on a button presses that button, in a list box it picks.
            // Page 8 keeps its exercise, so the focus stays in the field; elsewhere a new one
            // follows, and the focus goes to its first field.
            if (board.rowReduction !== null) {
                return inField && perform();
            }
            return inField && board.checkOffered && perform(firstFieldKey());
        case 'answerButton':
            return !inField && board.answerButtons[binding.argument] !== undefined && perform(`answer-${binding.argument}`);
        case 'previousForm':
        case 'nextForm':
            if (board.resultForms.length === 0 && board.rowReduction === null && board.process === null) {
                return false;
            }
            return perform(
                board.rowReduction !== null ? 'row-reduction-kind' : board.process !== null ? processKindId : 'result-form',
            );
        case 'claimGoal':
            return board.rowReduction !== null && perform('field-300');
        case 'openProgress':
            openProgress();
            return true;
        case 'quit':
            if (board.page === mainMenu) {
                return false;
            }
            act((t) => t.openPage(mainMenu));
            return true;
        default:
            return perform();
    }
}

document.addEventListener('keydown', (event) => {
    if (state === undefined) {
        return;
    }
    const binding = state.keys.bindingFor(event);
    if (binding !== undefined && runKey(binding, event)) {
        event.preventDefault();
    }
});

// ---- Start.

function sayOnce(text: string): void {
    notice.textContent = text;
    notice.hidden = false;
}

// "#seed=N" gives every learner who opens the page with it the same exercises (a class, a test);
// without it each opening draws its own.
function seeds(): [number, number] {
    const fixed = /^#seed=(\d{1,9})$/.exec(window.location.hash);
    if (fixed !== null) {
        const seed = Number(fixed[1]);
        return [seed, seed];
    }
    const drawn = crypto.getRandomValues(new Uint32Array(2));
    return [drawn[0] ?? 1, drawn[1] ?? 1];
}

async function start(): Promise<void> {
    // The core would ask fetch for its own inlined WebAssembly (a data: address) before it
    // decodes it itself; the policy refuses that, with an error in the console. Without fetch
    // it decodes at once, and nothing on the page can even try a request.
    Reflect.deleteProperty(globalThis, 'fetch');
    const core = await createKorvinaCore();
    const [engineSeed, rowReductionSeed] = seeds();
    const trainer = new core.Trainer(engineSeed, rowReductionSeed);
    const store = new AnswerStore((trouble) => sayOnce(troubleText(trouble)));
    const earlier = store.load();
    trainer.setRecordedRows(answerRows(earlier));
    const kept = store.keptRowReduction();
    if (kept !== null) {
        trainer.setKeptRowReduction(kept);
    }
    nowClock(trainer);
    state = {
        core,
        keys: pageKeys(core.keyBindings()),
        trainer,
        view: trainer.start(),
        store,
        storedFromSitting: 0,
        previous: null,
        solutionShown: null,
    };
    render();
    speak(state.view.spoken);
    document.documentElement.dataset['ready'] = 'true';
}

notice.hidden = true;
start().catch((error: unknown) => {
    console.error(error);
    sayOnce(words.coreFailed);
});
