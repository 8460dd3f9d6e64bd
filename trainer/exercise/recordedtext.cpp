/*
 * Builds the texts of matrices and typed answers for recorded rows. The result form decides how an
 * answer is read: as words, as one number or as a matrix of the chosen format.
 */
#include "exercise/recordedtext.h"

#include "exercise/resultforms.h"

using words::Word;

namespace recordedtext {

std::string matrixText(const Cells& cells, shapes::Shape shape) {
    std::string text = "(";
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            // The separator goes before an entry, so none is left over at the end of a row or of
            // the matrix.
            if (j > 0) {
                text += ", ";
            } else if (i > 0) {
                text += "; ";
            }
            text += std::to_string(cells[static_cast<std::size_t>(shapes::cellIndex(i, j))]);
        }
    }
    return text + ")";
}

std::string matrixText(const Cells& cells, Format format) {
    // The check comes first so that shapeOf is asked only about real formats.
    return shapes::isFormat(format) ? matrixText(cells, shapes::shapeOf(format)) : std::string();
}

std::string fieldsAnswer(const Exercise& e) {
    if (e.resultForm == ResultForm::None) {
        return std::string(words::word(Word::NoFormAnswer));
    }
    if (e.resultForm == ResultForm::Scalar) {
        // A scalar answer is held in the first cell of the answer grid.
        return std::to_string(e.answer[0]);
    }
    if (e.resultForm == ResultForm::NotDefined) {
        return std::string(resultFormLabel(ResultForm::NotDefined));
    }
    const std::optional<Format> format = formatOf(e.resultForm);
    return format ? matrixText(e.answer, *format) : std::string();
}

} // namespace recordedtext
