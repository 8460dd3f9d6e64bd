// The learner's answers, kept in the browser's own storage and nowhere else. Storage can be
// missing (a private window), full or damaged; then the trainer goes on with what this sitting
// holds, and the page says once why nothing is kept.

import type { RecordedAnswer } from 'korvina-core';
import { words } from './words';

const storageKey = 'korvina.answers.v1';
// Page 8's exercise in progress, as the core encodes it.
const rowReductionKey = 'korvina.rowReduction.v1';

export type StorageTrouble = 'blocked' | 'full' | 'damaged';

function isRecordedAnswer(value: unknown): value is RecordedAnswer {
    if (typeof value !== 'object' || value === null) {
        return false;
    }
    const row = value as Record<string, unknown>;
    return (
        typeof row['timeUtc'] === 'number' &&
        typeof row['page'] === 'number' &&
        typeof row['skill'] === 'string' &&
        typeof row['exercise'] === 'string' &&
        typeof row['answer'] === 'string' &&
        typeof row['right'] === 'boolean' &&
        typeof row['seconds'] === 'number' &&
        typeof row['solutionOpened'] === 'boolean'
    );
}

export function troubleText(trouble: StorageTrouble): string {
    switch (trouble) {
        case 'blocked':
            return words.storageBlocked;
        case 'full':
            return words.storageFull;
        case 'damaged':
            return words.storageDamaged;
    }
}

export class AnswerStore {
    // The answers as the storage holds them, and those this sitting could not write there.
    private saved: RecordedAnswer[] = [];
    private readonly unsaved: RecordedAnswer[] = [];
    private storage: Storage | null = null;
    private troubleSaid = false;

    constructor(private readonly onTrouble: (trouble: StorageTrouble) => void) {}

    // The answers of earlier sittings; none when the storage cannot be read.
    load(): RecordedAnswer[] {
        try {
            this.storage = window.localStorage;
            this.saved = this.stored() ?? [];
        } catch (error) {
            this.trouble(error instanceof SyntaxError ? 'damaged' : 'blocked');
            // A damaged list is left as it is: the next answer writes a fresh one over it.
            if (!(error instanceof SyntaxError)) {
                this.storage = null;
            }
        }
        return this.all();
    }

    // Every answer so far, earlier sittings first.
    all(): RecordedAnswer[] {
        return [...this.saved, ...this.unsaved];
    }

    add(answers: RecordedAnswer[]): void {
        this.unsaved.push(...answers);
        if (answers.length === 0 || this.storage === null) {
            return;
        }
        // The page open in another tab may have kept answers since: they are read in first, so
        // that neither tab writes over the other's. A list damaged meanwhile is written over.
        let saved = this.saved;
        try {
            saved = this.stored() ?? saved;
        } catch {}
        try {
            const list = [...saved, ...this.unsaved];
            this.storage.setItem(storageKey, JSON.stringify(list));
            this.saved = list;
            this.unsaved.length = 0;
        } catch {
            this.trouble('full');
        }
    }

    // The kept list, or null if there is none; a SyntaxError where it is damaged.
    private stored(): RecordedAnswer[] | null {
        const text = this.storage?.getItem(storageKey) ?? null;
        if (text === null) {
            return null;
        }
        const parsed: unknown = JSON.parse(text);
        if (!Array.isArray(parsed) || !parsed.every(isRecordedAnswer)) {
            throw new SyntaxError('not a list of answers');
        }
        return parsed;
    }

    keptRowReduction(): string | null {
        try {
            return this.storage?.getItem(rowReductionKey) ?? null;
        } catch {
            return null;
        }
    }

    keepRowReduction(encoded: string | null): void {
        if (this.storage === null) {
            return;
        }
        try {
            if (encoded === null) {
                this.storage.removeItem(rowReductionKey);
            } else {
                this.storage.setItem(rowReductionKey, encoded);
            }
        } catch {
            this.trouble('full');
        }
    }

    private trouble(kind: StorageTrouble): void {
        if (!this.troubleSaid) {
            this.troubleSaid = true;
            this.onTrouble(kind);
        }
    }
}
