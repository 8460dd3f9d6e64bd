// The worked solution's layout model, typeset as MathML. Marks become classes; the stylesheet
// shows each by a border or an underline as well as a colour, so no mark rests on colour alone.

import type { Atom, Formula, Item, Mark, SymbolName } from 'korvina-core';
import { mathElement, matrix, number, operator, type MathNode } from './math';

const symbols: Record<SymbolName, string> = {
    plus: '+',
    minus: '\u2212',
    times: '\u00B7',
    equals: '=',
    notEquals: '\u2260',
    implies: '\u21D2',
    openParen: '(',
    closeParen: ')',
    comma: ',',
    semicolon: ';',
};

export function markClass(mark: Mark): string | undefined {
    return mark === 'none' ? undefined : `mark-${mark}`;
}

function marked(node: MathNode, mark: Mark): MathNode {
    const name = markClass(mark);
    if (name !== undefined) {
        node.classList.add(name);
    }
    return node;
}

function rational(numerator: number, denominator: number): MathNode {
    if (denominator === 1) {
        return number(numerator);
    }
    const fraction = mathElement('mfrac', number(Math.abs(numerator)), number(denominator));
    return numerator < 0 ? mathElement('mrow', operator(symbols.minus), fraction) : fraction;
}

function appendItem(row: MathNode, item: Item): void {
    switch (item.type) {
        case 'text':
            // MathML drops an mtext's outer spaces; the words around a formula need them.
            row.append(marked(mathElement('mtext', item.text.replace(/^ | $/g, '\u00A0')), item.mark));
            return;
        case 'number': {
            const value = number(item.value);
            row.append(
                marked(
                    item.bracketed && item.value < 0
                        ? mathElement('mrow', operator('('), value, operator(')'))
                        : value,
                    item.mark,
                ),
            );
            return;
        }
        case 'symbol':
            row.append(operator(symbols[item.symbol]));
            return;
        case 'script': {
            // A script belongs to whatever stands before it.
            const base = row.lastElementChild ?? mathElement('mrow');
            const script = mathElement(item.raised ? 'msup' : 'msub', base, mathElement('mn', item.text));
            row.append(script);
            return;
        }
        case 'matrix':
            row.append(
                matrix({
                    rows: item.rows,
                    columns: item.columns,
                    entry: (r, c) => number(item.entries[r * item.columns + c] ?? 0),
                    cellClass: (r, c) => markClass(item.marks[r * item.columns + c] ?? 'none'),
                    delimiters: item.bars ? 'bars' : 'parentheses',
                }),
            );
            return;
        case 'fraction':
            row.append(mathElement('mfrac', atoms(item.numerator), atoms(item.denominator)));
            return;
        case 'rational':
            row.append(marked(rational(item.numerator, item.denominator), item.mark));
            return;
        case 'wideMatrix': {
            const labelled = item.rowLabels.length === item.rows;
            const offset = labelled ? 1 : 0;
            row.append(
                matrix({
                    rows: item.rows,
                    columns: item.columns + offset,
                    entry: (r, c) => {
                        if (c < offset) {
                            return mathElement('mtext', item.rowLabels[r] ?? '');
                        }
                        const cell = item.cells[r * item.columns + c - offset];
                        return cell === undefined
                            ? number('')
                            : marked(rational(cell.numerator, cell.denominator), cell.mark);
                    },
                    barBefore:
                        item.leftColumns > 0 && item.leftColumns < item.columns
                            ? item.leftColumns + offset
                            : undefined,
                    delimiters: 'brackets',
                }),
            );
            return;
        }
    }
}

function atoms(list: Atom[]): MathNode {
    const row = mathElement('mrow');
    for (const atom of list) {
        appendItem(row, atom);
    }
    return row;
}

// A line of the solution. Words alone are set as text, so that they wrap on a narrow screen;
// anything with mathematics is one MathML formula.
export function formula(items: Formula): HTMLElement {
    const line = document.createElement('div');
    line.className = 'formula';
    if (items.every((item) => item.type === 'text')) {
        for (const item of items) {
            const words = document.createElement('span');
            words.textContent = item.text;
            const name = markClass(item.mark);
            if (name !== undefined) {
                words.className = name;
            }
            line.append(words);
        }
        return line;
    }
    const row = mathElement('mrow');
    for (const item of items) {
        appendItem(row, item);
    }
    line.append(mathElement('math', row));
    return line;
}
