/*
 * Replays a script of learner actions against a trainer core and collects the answers as JSON. One
 * runner lives for the whole script, so lines build on each other: a seed line makes the core that
 * later lines act on, and another seed replaces it. The first word of a line picks the branch;
 * what follows is read as numbers, names or raw text.
 */
#include "core/transcript.h"

#include "core/corejson.h"
#include "core/csvtable.h"
#include "core/trainercore.h"
#include "matwerk_seed.h"

#include <memory>
#include <sstream>

namespace core {

namespace {

// The rest of the line after `words` words, as typed.
std::string restAfter(const std::string& line, int words) {
    // `at` stops at the space behind the last counted word, and only that one space is dropped, so
    // further spaces belong to the text. For "cell 4 -3" and two words it stops at 4, then at 6,
    // and the rest from 7 is "-3". A line that ends with the last word, such as "cell 4", gives an
    // empty text.
    std::size_t at = 0;
    for (int w = 0; w < words; ++w) {
        at = line.find_first_not_of(' ', at);
        at = at == std::string::npos ? line.size() : line.find(' ', at);
        if (at == std::string::npos) {
            return {};
        }
    }
    return at < line.size() ? line.substr(at + 1) : std::string{};
}

class Runner {
  public:
    std::string run(const std::string& line) {
        std::istringstream in(line);
        std::string action;
        in >> action;
        // Has to run before the core is replaced below, because the old exercise goes with the old
        // core. The first seed finds no core and leaves kept_ empty.
        if (action == "seed" && core_) {
            // A new sitting keeps what the last one left on page 8.
            kept_ = core_->keptRowReduction().value_or(std::string());
        }
        if (action == "seed") {
            std::uint32_t engineSeed = 0;
            std::uint64_t rowReductionSeed = 0;
            in >> engineSeed >> rowReductionSeed;
            matwerk::internal::seed(engineSeed);
            // The new core is not given clock_ here; a later clock line does that.
            core_ = std::make_unique<TrainerCore>(rowReductionSeed);
            return "null";
        }
        // The branches below all use the core, so until the first seed even a misspelt action gets
        // this answer.
        if (!core_) {
            return "\"no seed\"";
        }
        TrainerCore& c = *core_;
        if (action == "clock") {
            in >> clock_.nowUtc >> clock_.utcOffsetSeconds;
            c.setClock(clock_);
            return "null";
        }
        if (action == "start") {
            return toJson(c.start());
        }
        if (action == "open") {
            // Starts at 0, so a missing number asks for Page::MainMenu. Other numbers reach the
            // core without a range check here.
            int page = 0;
            in >> page;
            return toJson(c.openPage(static_cast<Page>(page)));
        }
        if (action == "form") {
            int form = 0;
            in >> form;
            return toJson(c.chooseResultForm(static_cast<ResultForm>(form)));
        }
        if (action == "step-choice") {
            int step = 0;
            in >> step;
            return toJson(c.stepChoice(step));
        }
        if (action == "cell") {
            int cell = 0;
            in >> cell;
            return toJson(c.typeCell(cell, restAfter(line, 2)));
        }
        if (action == "check") {
            return toJson(c.check());
        }
        if (action == "button") {
            std::string table;
            int code = 0;
            in >> table >> code;
            // Both code tables count from 0, so the word decides: code 2 is EqualRows after
            // "reason" and Diagonal after any other word. Naming AnswerKind in both arms gives the
            // conditional one type.
            const AnswerKind kind = table == "reason"
                                        ? AnswerKind(static_cast<DeterminantKind>(code))
                                        : AnswerKind(static_cast<SpecialKind>(code));
            return toJson(c.pressAnswerButton(kind));
        }
        if (action == "kind") {
            std::string name;
            in >> name;
            // An unknown name leaves this block, matches no later branch and ends as an unknown
            // action; "key" works the same way.
            if (const auto choice = kindChoiceNamed(name)) {
                return toJson(c.chooseRowReductionKind(*choice));
            }
        }
        if (action == "process-kind") {
            int choice = 0;
            in >> choice;
            return toJson(c.chooseProcessKind(choice));
        }
        if (action == "command") {
            return toJson(c.typeCommand(restAfter(line, 1)));
        }
        if (action == "gauss-cell") {
            int row = 0;
            int column = 0;
            in >> row >> column;
            return toJson(c.typeRowReductionCell(row, column, restAfter(line, 3)));
        }
        if (action == "result") {
            return toJson(c.typeResult(restAfter(line, 1)));
        }
        if (action == "step") {
            return toJson(c.stepRowReduction());
        }
        if (action == "goal") {
            return toJson(c.claimGoal());
        }
        if (action == "solution") {
            const auto solution = c.workedSolution();
            return solution ? toJson(*solution) : "null";
        }
        if (action == "review") {
            return toJson(c.startReview());
        }
        if (action == "go-on") {
            return toJson(c.continueReview());
        }
        if (action == "key") {
            std::string name;
            int argument = 0;
            in >> name >> argument;
            if (const auto named = actionNamed(name)) {
                return toJson(c.perform({*named, argument}));
            }
        }
        if (action == "progress") {
            std::vector<progress::AnswerRow> rows;
            for (const progress::RecordedAnswer& a : c.recordedAnswers()) {
                rows.push_back({a.timeUtc, a.skill, a.right});
            }
            return progressJson(rows, clock_);
        }
        if (action == "csv") {
            return quoted(progress::csvTable(c.recordedAnswers()));
        }
        if (action == "kept") {
            const std::optional<std::string> kept = c.keptRowReduction();
            return kept ? quoted(*kept) : "null";
        }
        if (action == "resume") {
            // Hands over what the latest seed saved from the core before it, not what a "kept"
            // line printed; the text is empty if there was nothing to save.
            c.setKeptRowReduction(kept_);
            return "null";
        }
        if (action == "recorded") {
            return toJson(c.recordedAnswers());
        }
        return "\"unknown action\"";
    }

  private:
    std::unique_ptr<TrainerCore> core_;
    // The time of the last clock line, held here because progress needs it too; it outlives a new
    // seed.
    Clock clock_;
    std::string kept_;
};

} // namespace

std::string transcriptOf(std::string_view script) {
    Runner runner;
    std::string transcript;
    std::istringstream lines{std::string(script)};
    std::string line;
    while (std::getline(lines, line)) {
        // A line of spaces alone is not empty, so it still runs and gets an answer.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        transcript += line + '\t' + runner.run(line) + '\n';
    }
    return transcript;
}

} // namespace core
