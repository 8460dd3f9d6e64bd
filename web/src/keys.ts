// The desktop's key table, as the core gives it, less the keys a browser keeps for itself:
// Alt+1 … Alt+8 switch tabs, Ctrl+L is the address bar and Ctrl+P prints. So the modes are
// reached by their buttons (and Tab), the worked solution by its button, and there is no
// worksheet here. The page lists exactly the rows it answers to.

import type { KeyAction, KeyBinding } from 'korvina-core';
import { keyNames, keyWords } from './words';

const keptByTheBrowser = /^(Alt\+[1-8]|Ctrl\+L|Ctrl\+P)$/;

// The actions the page answers to, each with its words for the key list; "swallow" (a modified
// Enter or Page key) does nothing and is not listed.
const listed: Partial<Record<KeyAction, string>> = {
    check: keyWords.check,
    answerButton: keyWords.answerButton,
    previousForm: keyWords.previousForm,
    nextForm: keyWords.nextForm,
    openEvaluation: keyWords.evaluation,
    openInfo: keyWords.info,
    openHints: keyWords.hints,
    openProgress: keyWords.progress,
    review: keyWords.review,
    claimGoal: keyWords.claimGoal,
    quit: keyWords.mainMenu,
};

export interface PageKeys {
    // The binding a key stands for, or none.
    bindingFor(event: KeyboardEvent): KeyBinding | undefined;
    // The key list: each action once, its keys together ("1 … 8", "Return / Enter").
    list(): { keys: string; what: string }[];
}

// A key as the desktop's table writes it: "Alt+A", "Return", "Enter" (the keypad's), "PgUp".
function keysOf(event: KeyboardEvent): string {
    const named: Record<string, string> = { PageUp: 'PgUp', PageDown: 'PgDown', Escape: 'Esc' };
    let key = named[event.key] ?? event.key;
    if (event.key === 'Enter') {
        key = event.code === 'NumpadEnter' ? 'Enter' : 'Return';
    } else if (event.code.startsWith('Key')) {
        // The letter's key, whatever the layout makes of it with Alt held.
        key = event.code.slice('Key'.length);
    } else if (event.code.startsWith('Digit')) {
        key = event.code.slice('Digit'.length);
    }
    const modifiers = [event.ctrlKey ? 'Ctrl+' : '', event.altKey ? 'Alt+' : '', event.shiftKey ? 'Shift+' : ''];
    return modifiers.join('') + key;
}

export function pageKeys(table: KeyBinding[]): PageKeys {
    const answered = table.filter((b) => !keptByTheBrowser.test(b.keys) && listed[b.action] !== undefined);
    return {
        bindingFor: (event) => {
            const keys = keysOf(event);
            return answered.find((b) => b.keys === keys);
        },
        list: () => {
            const rows: { keys: string; what: string }[] = [];
            for (const [action, what] of Object.entries(listed)) {
                // The keys as a keyboard labels them, each once ("Return" and the keypad's
                // "Enter" are both Enter).
                const keys = [...new Set(answered.filter((b) => b.action === action).map((b) => keyNames[b.keys] ?? b.keys))];
                if (keys.length > 0) {
                    rows.push({ keys: keys.length > 2 ? `${keys[0]} … ${keys[keys.length - 1]}` : keys.join(' / '), what });
                }
            }
            return rows;
        },
    };
}
