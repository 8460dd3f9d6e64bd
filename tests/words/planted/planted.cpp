// A German word in a comment is fine: "Lösung".
const char* const kPlanted = "Bitte eine Zahl eingeben";
const char* const kFine = "PRAGMA quick_check";
const char* const kEscaped = "f\u00FCnf";
