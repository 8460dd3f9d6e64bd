// The core for JavaScript: one class, Trainer, whose operations are the core's and whose values
// come back as plain JavaScript objects (parsed from the core's JSON, see web/src/core.d.ts).

#include "core/corejson.h"
#include "core/csvtable.h"
#include "core/trainercore.h"
#include "matwerk_seed.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using emscripten::val;

// Structured results reach JavaScript through here, by way of the browser's own JSON.parse. That
// function throws on malformed text, so the argument has to be one complete JSON value; a lone
// quoted string counts as one too.
val parsed(const std::string& json) {
    return val::global("JSON").call<val>("parse", json);
}

// The Trainer operations that return a view end here, so the caller gets the full view after each
// of them and has no partial change to merge.
val viewOf(const core::View& view) {
    return parsed(core::toJson(view));
}

// Rows as [{timeUtc, skill, right}], oldest first, as the browser's storage keeps them.
std::vector<progress::AnswerRow> answerRowsOf(const val& rows) {
    std::vector<progress::AnswerRow> answerRows;
    // An empty array has length 0 and gives an empty vector, with no special case.
    const int count = rows["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val row = rows[i];
        // JavaScript numbers are doubles, which hold whole seconds exactly up to 2^53. The cast
        // cuts off a fraction: 1700000000.9 becomes 1700000000.
        answerRows.push_back({static_cast<std::int64_t>(row["timeUtc"].as<double>()),
                              row["skill"].as<std::string>(), row["right"].as<bool>()});
    }
    return answerRows;
}

// Holds nothing but the core, so every method is a conversion around one call. Pages, result forms
// and answer buttons arrive as plain integers and are cast as they come: the caller must hand back
// the numbers the view's JSON gave it.
class Trainer {
  public:
    // The engine is one per module: a new trainer seeds it afresh.
    Trainer(unsigned engineSeed, double rowReductionSeed) {
        // The seed is set before the core is built, so whatever the core may draw from the engine,
        // even during its construction, follows from engineSeed.
        matwerk::internal::seed(engineSeed);
        // The seed crosses as a double, so whole numbers arrive exactly only up to 2^53. It must
        // not be negative, since a negative whole number has no defined conversion to an unsigned
        // type.
        core_ = std::make_unique<core::TrainerCore>(static_cast<std::uint64_t>(rowReductionSeed));
    }

    // Returns no view, unlike the operations below. A fraction of a second in nowUtc is cut off.
    void setClock(double nowUtc, int utcOffsetSeconds) {
        core_->setClock({static_cast<std::int64_t>(nowUtc), utcOffsetSeconds});
    }
    val start() { return viewOf(core_->start()); }
    val openPage(int page) { return viewOf(core_->openPage(static_cast<Page>(page))); }
    val chooseResultForm(int form) {
        return viewOf(core_->chooseResultForm(static_cast<ResultForm>(form)));
    }
    val stepChoice(int step) { return viewOf(core_->stepChoice(step)); }
    val chooseProcessKind(int choiceIndex) { return viewOf(core_->chooseProcessKind(choiceIndex)); }
    val typeCell(int cell, const std::string& text) { return viewOf(core_->typeCell(cell, text)); }
    val check() { return viewOf(core_->check()); }
    val pressReasonButton(int reason) {
        // The enum type of the cast decides which group of buttons is meant: the same number in
        // pressSpecialButton() is a different button.
        return viewOf(core_->pressAnswerButton(static_cast<DeterminantKind>(reason)));
    }
    val pressSpecialButton(int kind) {
        return viewOf(core_->pressAnswerButton(static_cast<SpecialKind>(kind)));
    }
    val chooseRowReductionKind(const std::string& choice) {
        const std::optional<stufenwerk::KindChoice> kind = core::kindChoiceNamed(choice);
        // A name that kindChoiceNamed() does not know changes nothing: the caller gets the current
        // view back instead of an error.
        return viewOf(kind ? core_->chooseRowReductionKind(*kind) : core_->view());
    }
    val typeCommand(const std::string& text) { return viewOf(core_->typeCommand(text)); }
    val typeRowReductionCell(int row, int column, const std::string& text) {
        return viewOf(core_->typeRowReductionCell(row, column, text));
    }
    val typeResult(const std::string& text) { return viewOf(core_->typeResult(text)); }
    val stepRowReduction() { return viewOf(core_->stepRowReduction()); }
    val claimGoal() { return viewOf(core_->claimGoal()); }
    val workedSolution() {
        const std::optional<worksteps::WorkedSolution> solution = core_->workedSolution();
        // Without a solution JavaScript receives null, which it has to test for before reading any
        // field.
        return solution ? parsed(core::toJson(*solution)) : val::null();
    }
    // Rows as [{timeUtc, skill, right}], oldest first, as the browser's storage keeps them.
    void setRecordedRows(const val& rows) { core_->setRecordedRows(answerRowsOf(rows)); }
    // Null while page 8's exercise has no tries.
    val keptRowReduction() {
        // The text is wrapped as a JSON string and parsed again, which undoes the escaping.
        // JavaScript therefore holds the text as the core gave it and can hand it to
        // setKeptRowReduction() unchanged.
        const std::optional<std::string> kept = core_->keptRowReduction();
        return kept ? parsed(core::quoted(*kept)) : val::null();
    }
    void setKeptRowReduction(const std::string& encoded) { core_->setKeptRowReduction(encoded); }
    val startReview() { return viewOf(core_->startReview()); }
    val continueReview() { return viewOf(core_->continueReview()); }
    // The objects carry the field names that csvTableOf() reads, so the list can be passed on to
    // it as it is.
    val recordedAnswers() { return parsed(core::toJson(core_->recordedAnswers())); }
    // An action of the key table (keyBindings()) by its name, as perform() takes it.
    val perform(const std::string& action, int argument) {
        const std::optional<keyboard::Action> named = core::actionNamed(action);
        // An unknown name only fetches the current view. The name "none" is a known one and does
        // reach the core's perform().
        return viewOf(named ? core_->perform({*named, argument}) : core_->view());
    }
    val view() { return viewOf(core_->view()); }

  private:
    // Created in the constructor's body. A plain member would be built before that body runs, and
    // so ahead of the seeding.
    std::unique_ptr<core::TrainerCore> core_;
};

val keyBindings() {
    return parsed(core::keyBindingsJson());
}

// Works from its arguments alone and needs no Trainer. Rows or a clock set on a Trainer have no
// effect here, so the caller passes both.
val progressOf(const val& rows, double nowUtc, int utcOffsetSeconds) {
    return parsed(core::progressJson(answerRowsOf(rows),
                                     {static_cast<std::int64_t>(nowUtc), utcOffsetSeconds}));
}

// The teacher's table of recorded answers ([RecordedAnswer], oldest first), as the desktop
// exports it. Handed over as JSON: embind's own string conversion decodes with a TextDecoder,
// which drops the table's leading byte-order mark.
val csvTableOf(const val& answers) {
    std::vector<progress::RecordedAnswer> rows;
    const int count = answers["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val a = answers[i];
        // The fields are filled by position, so this order must follow the members of
        // RecordedAnswer. The seconds keep their fraction here, while toJson() writes them as a
        // whole number.
        rows.push_back({static_cast<std::int64_t>(a["timeUtc"].as<double>()),
                        static_cast<Page>(a["page"].as<int>()), a["skill"].as<std::string>(),
                        a["exercise"].as<std::string>(), a["answer"].as<std::string>(),
                        a["right"].as<bool>(), a["seconds"].as<double>(),
                        a["solutionOpened"].as<bool>()});
    }
    return parsed(core::quoted(progress::csvTable(rows)));
}

} // namespace

// The quoted names are what JavaScript calls, and two of them differ from the C++ ones:
// progressOf() is "progress" and csvTableOf() is "csvTable". A new method can be called from
// JavaScript only once it is listed here.
EMSCRIPTEN_BINDINGS(korvina_core) {
    emscripten::function("keyBindings", &keyBindings);
    emscripten::function("progress", &progressOf);
    emscripten::function("csvTable", &csvTableOf);
    // JavaScript owns each Trainer it constructs and releases it, together with its core, by
    // calling delete() on it.
    emscripten::class_<Trainer>("Trainer")
        .constructor<unsigned, double>()
        .function("setClock", &Trainer::setClock)
        .function("start", &Trainer::start)
        .function("openPage", &Trainer::openPage)
        .function("chooseResultForm", &Trainer::chooseResultForm)
        .function("stepChoice", &Trainer::stepChoice)
        .function("typeCell", &Trainer::typeCell)
        .function("check", &Trainer::check)
        .function("pressReasonButton", &Trainer::pressReasonButton)
        .function("pressSpecialButton", &Trainer::pressSpecialButton)
        .function("chooseRowReductionKind", &Trainer::chooseRowReductionKind)
        .function("chooseProcessKind", &Trainer::chooseProcessKind)
        .function("typeCommand", &Trainer::typeCommand)
        .function("typeRowReductionCell", &Trainer::typeRowReductionCell)
        .function("typeResult", &Trainer::typeResult)
        .function("stepRowReduction", &Trainer::stepRowReduction)
        .function("claimGoal", &Trainer::claimGoal)
        .function("workedSolution", &Trainer::workedSolution)
        .function("setRecordedRows", &Trainer::setRecordedRows)
        .function("keptRowReduction", &Trainer::keptRowReduction)
        .function("setKeptRowReduction", &Trainer::setKeptRowReduction)
        .function("startReview", &Trainer::startReview)
        .function("continueReview", &Trainer::continueReview)
        .function("recordedAnswers", &Trainer::recordedAnswers)
        .function("perform", &Trainer::perform)
        .function("view", &Trainer::view);
}
