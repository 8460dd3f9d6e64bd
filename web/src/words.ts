// The page's own German words: what only the browser edition says (its storage, its download,
// its key list) and the desktop window's button captions, which the core does not hand out.
// Every other word on the page comes from the core. The captions are the window's, word for word.

export const words = {
    mainMenu: 'Hauptmenü',
    hints: 'Hinweise',
    info: 'Info',
    evaluation: 'Auswertung',
    check: 'Berechnen',
    solution: 'Lösungsweg',
    solutionName: 'Lösungsweg anzeigen',
    review: 'Wiederholen',
    reviewName: 'Fällige Aufgaben wiederholen',
    reviewGoOn: 'Weiter wiederholen',
    answerLabel: 'Deine Antwort',
    correctLabel: 'Richtige Lösung',
    exportButton: 'Lernstand als CSV herunterladen',
    exportFileName: 'lernstand.csv',
    resultFormLabel: 'Ergebnisform',
    wrongMark: 'falsch',
    keysHeading: 'Tasten',
    loading: 'Korvina wird geladen …',
    // Said once when the browser keeps nothing: why, and that the trainer goes on regardless.
    storageBlocked:
        'Dieser Browser erlaubt der Seite keinen Speicher (etwa in einem privaten Fenster). ' +
        'Korvina funktioniert, behält deinen Lernstand aber nur bis zum Schließen der Seite.',
    storageFull:
        'Der Speicher des Browsers ist voll. Korvina funktioniert weiter, ' +
        'behält neue Ergebnisse aber nur bis zum Schließen der Seite.',
    storageDamaged:
        'Der gespeicherte Lernstand ist beschädigt und wird nicht verwendet. ' +
        'Korvina funktioniert und beginnt mit einem leeren Lernstand.',
    coreFailed: 'Korvina konnte nicht starten: Dieser Browser kann WebAssembly nicht ausführen.',
} as const;

// What each key does, as the page's key list says it.
export const keyWords = {
    check: 'Antwort prüfen',
    answerButton: 'Antwort-Button 1 bis 8',
    previousForm: 'Ergebnisform oder Art der Aufgabe davor',
    nextForm: 'Ergebnisform oder Art der Aufgabe danach',
    evaluation: 'Auswertung',
    info: 'Info',
    hints: 'Hinweise',
    progress: 'Lernstand',
    review: 'Wiederholen',
    claimGoal: 'Ziel erreicht',
    mainMenu: 'Zurück zum Hauptmenü',
} as const;

// The evaluation table's headers, as its spoken line names the counts.
export const evaluationWords = {
    mode: 'Modus',
    right: 'richtig',
    wrong: 'falsch',
    percent: 'Prozent richtig',
} as const;

// Keys as a German keyboard labels them, where the desktop's table writes them otherwise.
export const keyNames: Readonly<Record<string, string>> = {
    Return: 'Enter',
    PgUp: 'Bild \u2191',
    PgDown: 'Bild \u2193',
};

// The window's "Lernstand", word for word.
export const progressWords = {
    title: 'Lernstand',
    buttonName: 'Lernstand anzeigen',
    tableName: 'Lernstand je Modus und Fähigkeit',
    modeSkill: 'Modus und Fähigkeit',
    answers: 'Antworten',
    shareAll: 'richtig',
    shareRecent: 'letzte 20',
    box: 'Fach',
    due: 'fällig',
    noValue: '\u2013',
    dueNow: 'jetzt',
} as const;

// The window's names for the board and page 8's kind box.
export const fieldWords = {
    board: 'Tafel',
    rowReductionKind: 'Art der Aufgabe',
} as const;
