// MathML for the board and the feedback: browsers typeset it natively, so matrices stay crisp
// at every zoom, and a screen reader reads them as mathematics.

const mathNs = 'http://www.w3.org/1998/Math/MathML';

export type MathNode = MathMLElement;

export function mathElement(tag: string, ...children: (Node | string)[]): MathNode {
    const element = document.createElementNS(mathNs, tag) as MathNode;
    for (const child of children) {
        element.append(child);
    }
    return element;
}

// A minus sign as typeset, not the hyphen the learner types.
const minus = '\u2212';

export function number(value: number | string): MathNode {
    const text = String(value).replace(/^-/, minus);
    return mathElement('mn', text);
}

export function operator(text: string): MathNode {
    return mathElement('mo', text);
}

export function identifier(text: string): MathNode {
    return mathElement('mi', text);
}

// "p/q" as a stacked fraction, anything else as a number; the row-reduction board writes its
// entries this way.
export function fractionOrNumber(text: string): MathNode {
    const parts = /^(-?)(\d+)\/(\d+)$/.exec(text.trim());
    if (parts === null) {
        return number(text);
    }
    const [, sign = '', numerator = '', denominator = ''] = parts;
    const fraction = mathElement('mfrac', number(numerator), number(denominator));
    return sign === '' ? fraction : mathElement('mrow', operator(minus), fraction);
}

export interface MatrixLayout {
    rows: number;
    columns: number;
    // The entry at a row and column, already typeset.
    entry: (row: number, column: number) => MathNode;
    // Marks an entry's cell (a wrong entry, say) by a class.
    cellClass?: (row: number, column: number) => string | undefined;
    // A vertical bar before this column, as in [A | b].
    barBefore?: number | undefined;
    delimiters?: 'parentheses' | 'brackets' | 'bars';
}

const fences = {
    parentheses: ['(', ')'],
    brackets: ['[', ']'],
    bars: ['|', '|'],
} as const;

export function matrix(layout: MatrixLayout): MathNode {
    const table = mathElement('mtable');
    for (let row = 0; row < layout.rows; ++row) {
        const line = mathElement('mtr');
        for (let column = 0; column < layout.columns; ++column) {
            const cell = mathElement('mtd', layout.entry(row, column));
            const marked = layout.cellClass?.(row, column);
            if (marked !== undefined) {
                cell.classList.add(marked);
            }
            if (layout.barBefore !== undefined && column === layout.barBefore) {
                cell.classList.add('bar-before');
            }
            line.append(cell);
        }
        table.append(line);
    }
    const [open, close] = fences[layout.delimiters ?? 'parentheses'];
    return mathElement('mrow', operator(open), table, operator(close));
}

export function math(label: string | undefined, ...children: MathNode[]): MathNode {
    const root = mathElement('math', ...children);
    root.setAttribute('display', 'block');
    if (label !== undefined) {
        root.setAttribute('aria-label', label);
    }
    return root;
}
