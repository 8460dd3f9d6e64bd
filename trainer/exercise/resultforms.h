#pragma once

// What the learner reads for each result form: the items of the form boxes and the forms that
// the worked solution names, by the result-form code (the ids' list words::kResultFormLabels).

#include "exercise/codes.h"
#include "exercise/exercise.h"
#include "words.h"

#include <array>
#include <optional>
#include <string_view>

static_assert(words::kResultFormLabels.size() == tableIndex(ResultForm::Scalar) + 1);

// The form boxes list the formats and then "nicht definiert" in code order.
static_assert(tableIndex(ResultForm::NotDefined) == tableIndex(Format::Matrix3x3) + 1);

// The label of a matrix form, ResultForm::NotDefined or ResultForm::Scalar; empty for None and
// any value beyond the table.
constexpr std::string_view resultFormLabel(ResultForm form) {
    return form >= ResultForm::Matrix1x2 && tableIndex(form) < words::kResultFormLabels.size()
               ? words::word(words::kResultFormLabels[tableIndex(form)])
               : std::string_view{};
}

// The form one item before (step -1) or after (+1) `form` in the page's form box, as Page Up and
// Page Down choose it; nothing past either end. Pages 1 to 3 list the formats and "nicht
// definiert", the product's box the scalar as well.
constexpr std::optional<ResultForm> steppedResultForm(Page page, ResultForm form, int step) {
    const ResultForm last = page == Page::Product ? ResultForm::Scalar : ResultForm::NotDefined;
    if (step > 0 ? form >= last : form <= ResultForm::Matrix1x2) {
        return std::nullopt;
    }
    return formOfBoxIndex(boxIndexOf(form) + (step > 0 ? 1 : -1));
}
