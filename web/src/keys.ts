// The desktop's key table, less the keys a browser keeps for itself: Alt+1 … Alt+8 switch tabs,
// Ctrl+L is the address bar and Ctrl+P prints, so the modes are reached by their buttons
// (and Tab), and there is no worksheet here. The page lists exactly these rows.

import { keyWords } from './words';

export type KeyAction =
    | { kind: 'check' }
    | { kind: 'answerButton'; index: number }
    | { kind: 'stepChoice'; step: number }
    | { kind: 'evaluation' }
    | { kind: 'info' }
    | { kind: 'hints' }
    | { kind: 'review' }
    | { kind: 'claimGoal' }
    | { kind: 'mainMenu' };

interface Binding {
    key: string; // KeyboardEvent.key, or a digit range
    alt: boolean;
    shown: string; // as the key list writes it
    what: string;
    action: (key: string) => KeyAction | null;
}

const answerButtonCount = 8;

const bindings: readonly Binding[] = [
    { key: 'Enter', alt: false, shown: 'Enter', what: keyWords.check, action: () => ({ kind: 'check' }) },
    {
        key: 'digit',
        alt: false,
        shown: `1 … ${answerButtonCount}`,
        what: keyWords.answerButton,
        action: (key) => ({ kind: 'answerButton', index: Number(key) - 1 }),
    },
    { key: 'PageUp', alt: false, shown: keyWords.pageUp, what: keyWords.formStep, action: () => ({ kind: 'stepChoice', step: -1 }) },
    { key: 'PageDown', alt: false, shown: keyWords.pageDown, what: keyWords.formStep, action: () => ({ kind: 'stepChoice', step: 1 }) },
    { key: 'a', alt: true, shown: 'Alt+A', what: keyWords.evaluation, action: () => ({ kind: 'evaluation' }) },
    { key: 'i', alt: true, shown: 'Alt+I', what: keyWords.info, action: () => ({ kind: 'info' }) },
    { key: 'h', alt: true, shown: 'Alt+H', what: keyWords.hints, action: () => ({ kind: 'hints' }) },
    { key: 'w', alt: true, shown: 'Alt+W', what: keyWords.review, action: () => ({ kind: 'review' }) },
    { key: 'z', alt: true, shown: 'Alt+Z', what: keyWords.claimGoal, action: () => ({ kind: 'claimGoal' }) },
    { key: 'Escape', alt: false, shown: 'Esc', what: keyWords.mainMenu, action: () => ({ kind: 'mainMenu' }) },
];

function matches(binding: Binding, event: KeyboardEvent): boolean {
    if (event.ctrlKey || event.metaKey || event.altKey !== binding.alt) {
        return false;
    }
    if (binding.key === 'digit') {
        const digit = Number(event.key);
        return !event.shiftKey && Number.isInteger(digit) && digit >= 1 && digit <= answerButtonCount;
    }
    // Alt+letter: the letter's key, whatever the layout makes of it with Alt held.
    if (binding.alt) {
        return event.code === `Key${binding.key.toUpperCase()}`;
    }
    return event.key === binding.key && !event.shiftKey;
}

export function actionFor(event: KeyboardEvent): KeyAction | null {
    for (const binding of bindings) {
        if (matches(binding, event)) {
            return binding.action(event.key);
        }
    }
    return null;
}

export function keyList(): { shown: string; what: string }[] {
    return bindings.map(({ shown, what }) => ({ shown, what }));
}
