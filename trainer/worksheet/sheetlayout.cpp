/*
 * Turns a sheet into pages of placed rows, measured in points. Each exercise is first typeset into
 * material, then described as a block of rows with known sizes, and flowPages stacks the blocks
 * down the pages. A row carries only the index of its exercise, so material and blocks must be
 * built in the same order. The question sections of all groups come before the key sections, and
 * each section starts a new page. The boxes around the numbers are filled in last, since they
 * depend on where the rows ended up.
 */
#include "worksheet/sheetlayout.h"

#include "modes/square/rules/answerbuttons.h"
#include "worksheet/sheetfonts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace worksheet {

namespace {

struct RoomHeight {
    AnswerRoom room;
    qreal height;
};
// A 3x3 matrix written by hand; a value with room for the working; the determinant and the
// adjugate of the inverse; two rows of blank 3-row matrices and the result's line.
constexpr std::array<RoomHeight, 4> kRoomHeights{{
    {AnswerRoom::Matrix, 64},
    {AnswerRoom::Value, 58},
    {AnswerRoom::Inverse, 92},
    {AnswerRoom::RowReduction, 140},
}};

qreal bodyWidth(const PageGeometry& page) {
    return page.width - 2 * page.margin;
}

qreal bodyTop(const PageGeometry& page) {
    return page.margin + page.headerHeight;
}

qreal bodyBottom(const PageGeometry& page) {
    return page.height - page.margin;
}

// Height of the rows that must stay together, with gaps between them but none before the first:
// rows of 20 and 64 with a gap of 6 need 90. A keptRows larger than the block counts as the whole
// block.
qreal keptHeight(const Block& block, const PageGeometry& page) {
    qreal height = 0;
    const std::size_t kept = std::min(block.keptRows, block.rows.size());
    for (std::size_t k = 0; k < kept; ++k) {
        height += block.rows[k].size.height() + (k > 0 ? page.rowGap : 0);
    }
    return height;
}

// Stacks blocks from the top of the body downwards. It holds references to the page list and the
// geometry, so both must outlive it, and startPage must be called before the first add, which
// appends to the last page.
class PageFlow {
  public:
    PageFlow(std::vector<SheetPage>& pages, const PageGeometry& page)
        : pages_(pages), page_(page) {}

    void startPage(const Section& section) {
        SheetPage sheetPage;
        sheetPage.key = section.key;
        sheetPage.group = section.group;
        Row header;
        header.kind = RowKind::Header;
        // headerHeight covers the header and the space beneath it, so the row itself is one
        // blockGap shorter than the distance to the top of the body.
        header.size = QSizeF(bodyWidth(page_), page_.headerHeight - page_.blockGap);
        sheetPage.rows.push_back(
            {header, QRectF(QPointF(page_.margin, page_.margin), header.size), {}});
        pages_.push_back(std::move(sheetPage));
        y_ = bodyTop(page_);
        // The header does not count as content. The page stays empty until a block's row is
        // placed, so that row gets no gap above it and cannot trigger another page break.
        empty_ = true;
    }

    void add(const Section& section, const Block& block) {
        const qreal height = keptHeight(block, page_);
        const qreal gap = empty_ ? 0 : page_.blockGap;
        // With the bottom at 800, y_ at 700, a gap of 14 and kept rows of 90, the block would end
        // at 804 and moves to a new page. On an empty page it is placed regardless, as another
        // break would leave a page with only its header.
        if (!empty_ && y_ + gap + height > bodyBottom(page_)) {
            startPage(section);
        }
        // empty_ is asked again rather than using the gap from above, because startPage may have
        // set it in between, and the first block on a page has no gap.
        y_ += empty_ ? 0 : page_.blockGap;
        for (std::size_t k = 0; k < block.rows.size(); ++k) {
            const Row& row = block.rows[k];
            const qreal rowGap = k > 0 ? page_.rowGap : 0;
            // Rows beyond the kept ones are tested one at a time, so a long series of worked steps
            // can run on over several pages.
            if (!empty_ && y_ + rowGap + row.size.height() > bodyBottom(page_)) {
                startPage(section); // kept rows only when they are taller than a page
            }
            y_ += empty_ ? 0 : rowGap;
            pages_.back().rows.push_back(
                {row, QRectF(QPointF(page_.margin + row.indent, y_), row.size), {}});
            y_ += row.size.height();
            empty_ = false;
        }
    }

  private:
    std::vector<SheetPage>& pages_;
    const PageGeometry& page_;
    qreal y_ = 0;
    bool empty_ = true;
};

// Scaled to fit the width beside the number column, never larger than `scale`.
Typeset fitted(solution::TypesetBlock block, qreal scale, qreal width) {
    const qreal natural = block.size().width();
    // A block 600 wide in a width of 450 gets the scale 0.75, while one 300 wide would fit at 1.5
    // but stays at the given scale. A block without width keeps that scale too, which avoids
    // dividing by zero.
    const qreal fit = natural > 0 ? std::min(scale, width / natural) : scale;
    return {std::move(block), fit};
}

AnswerRoom roomOf(const SheetExercise& e) {
    switch (pageOf(e)) {
    case Page::Determinant:
        return AnswerRoom::Value;
    case Page::Inverse:
        return AnswerRoom::Inverse;
    case Page::Gauss:
        return AnswerRoom::RowReduction;
    // Processes end up here as well and get the room for a matrix. A determinant answered by
    // ticking still gets its Value room above, but exerciseBlock does not use the room when there
    // are boxes.
    default:
        return AnswerRoom::Matrix;
    }
}

RoomShape shapeOf(const SheetExercise& e) {
    const auto* rowReduction = std::get_if<stufenwerk::Exercise>(&e);
    if (!rowReduction) {
        return {};
    }
    return {rowReduction->start.rows(), rowReduction->start.columns(), rowReduction->leftColumns};
}

ExerciseMaterial materialOf(const SheetExercise& e, KeyLevel key, qreal width) {
    ExerciseMaterial m;
    // The width is divided by the scale because the formula is enlarged by it afterwards: 480
    // points at a scale of 1.5 leave 320 to typeset in. What is still too wide is then shrunk by
    // fitted.
    m.exercise = fitted(solution::typesetFormula(exerciseFormula(e), width / kFormulaScale),
                        kFormulaScale, width);
    m.ticks = tickLabels(e);
    // Only this kind needs its picture on the sheet. Setting the graph is what makes exerciseBlock
    // insert a graph row.
    if (const auto* process = std::get_if<prozesse::Exercise>(&e);
        process && process->kind == prozesse::Kind::GraphToMatrix) {
        m.graph = process->matrix;
    }
    m.room = roomOf(e);
    m.shape = shapeOf(e);
    m.answerLabel = answerLabel(e);
    // Results and steps are worked out only for the key levels that print them. Without a key the
    // result stays empty; keyBlock still runs on it, but layoutSheet then leaves the key sections
    // out.
    if (key != KeyLevel::None) {
        m.result = fitted(solution::typesetFormula(resultFormula(e), width / kFormulaScale),
                          kFormulaScale, width);
    }
    if (key == KeyLevel::Steps) {
        for (const worksteps::Step& step : keySteps(e)) {
            m.steps.push_back(
                fitted(solution::typesetStep(step, width / kStepScale), kStepScale, width));
        }
    }
    return m;
}

qreal ticksHeight(std::size_t count) {
    // Rounds up to whole rows: with two columns, seven boxes would take (7 + 1) / 2 = 4 rows.
    const auto rows = (count + kTickColumns - 1) / kTickColumns;
    return static_cast<qreal>(rows) * kTickPitch;
}

Block exerciseBlock(const ExerciseMaterial& m, int index, qreal width, qreal numberWidth) {
    Block block;
    Row exercise;
    exercise.kind = RowKind::Exercise;
    exercise.exercise = index;
    // This row starts at the margin and includes the number column in its width, whereas the rows
    // below it are indented by that column.
    exercise.size = QSizeF(numberWidth + m.exercise.size().width(), m.exercise.size().height());
    block.rows.push_back(exercise);
    if (m.graph) {
        Row graph;
        graph.kind = RowKind::Graph;
        graph.exercise = index;
        graph.indent = numberWidth;
        graph.size = QSizeF(kGraphWidth, kGraphHeight);
        block.rows.push_back(graph);
    }
    Row answer;
    answer.exercise = index;
    answer.indent = numberWidth;
    if (m.ticks.empty()) {
        answer.kind = RowKind::AnswerRoom;
        answer.size = QSizeF(width, answerRoomHeight(m.room));
    } else {
        answer.kind = RowKind::Ticks;
        answer.size = QSizeF(width, ticksHeight(m.ticks.size()));
    }
    block.rows.push_back(answer);
    // All rows are kept together, so a question is not parted from its picture or the space for
    // its answer while the block fits on one page.
    block.keptRows = block.rows.size();
    return block;
}

Block keyBlock(const ExerciseMaterial& m, int index, qreal numberWidth) {
    Block block;
    Row result;
    result.kind = RowKind::KeyResult;
    result.exercise = index;
    result.size = QSizeF(numberWidth + m.result.size().width(), m.result.size().height());
    block.rows.push_back(result);
    for (std::size_t k = 0; k < m.steps.size(); ++k) {
        Row step;
        step.kind = RowKind::KeyStep;
        step.exercise = index;
        step.step = static_cast<int>(k);
        step.indent = numberWidth;
        step.size = m.steps[k].size();
        block.rows.push_back(step);
    }
    // A result never stands alone at the foot of a page, away from its worked steps.
    block.keptRows = std::min<std::size_t>(2, block.rows.size());
    return block;
}

// Wide enough for the largest number of the sheet with its clearance, in whole points.
qreal numberColumn(const Sheet& sheet) {
    std::size_t most = 0;
    for (const GroupSheet& group : sheet.groups) {
        // Numbering restarts in each group, so the largest group decides, and one width serves the
        // whole sheet.
        most = std::max(most, group.exercises.size());
    }
    // exerciseNumber adds 1 to its index, so the index of the last exercise is needed: twelve
    // exercises measure "12.". A sheet without exercises measures "0.".
    const QString widest = exerciseNumber(static_cast<int>(most) - 1);
    const qreal needed = points(metrics(kNumberFont).horizontalAdvance(widest)) + kNumberClearance;
    return std::max(kNumberWidth, std::ceil(needed));
}

} // namespace

QString exerciseNumber(int index) {
    return QStringLiteral("%1.").arg(index + 1);
}

QPointF numberOrigin(const QRectF& row) {
    // Gives the start of the baseline. Half the height of a capital below the row's centre puts
    // the digits in the middle: with a centre of 100 and a height of 8 the baseline lies at 104.
    return QPointF(row.left(), row.center().y() + points(metrics(kNumberFont).capHeight()) / 2);
}

QRectF numberInk(const QRectF& row, int index) {
    const QRectF ink = metrics(kNumberFont).tightBoundingRect(exerciseNumber(index));
    // The tight rectangle is relative to the baseline's start, with a negative top for ink above
    // it, so it is added to the origin. Position and size both have to be converted from font
    // pixels to points.
    return QRectF(numberOrigin(row) + ink.topLeft() / kFontPixelsPerPoint,
                  ink.size() / kFontPixelsPerPoint);
}

QRectF printableArea(const PageGeometry& page) {
    return QRectF(page.margin, page.margin, bodyWidth(page), page.height - 2 * page.margin);
}

qreal answerRoomHeight(AnswerRoom room) {
    for (const RoomHeight& r : kRoomHeights) {
        if (r.room == room) {
            return r.height;
        }
    }
    // A room missing from the table gets the height of the first entry, the matrix room.
    return kRoomHeights.front().height;
}

std::vector<SheetPage> flowPages(const std::vector<Section>& sections, const PageGeometry& page) {
    std::vector<SheetPage> pages;
    PageFlow flow(pages, page);
    for (const Section& section : sections) {
        // This also happens for a section without blocks, which gives a page with nothing but its
        // header.
        flow.startPage(section);
        for (const Block& block : section.blocks) {
            flow.add(section, block);
        }
    }
    return pages;
}

SheetLayout layoutSheet(const Sheet& sheet) {
    SheetLayout layout;
    layout.sheet = sheet;
    // Comes before any typesetting, because the formulas get only the width that the number column
    // leaves.
    layout.numberWidth = numberColumn(sheet);
    const qreal width = bodyWidth(kA4) - layout.numberWidth;
    std::vector<Section> exercises;
    std::vector<Section> keys;
    for (const GroupSheet& group : sheet.groups) {
        std::vector<ExerciseMaterial> material;
        Section exerciseSection{false, group.group, {}};
        Section keySection{true, group.group, {}};
        for (std::size_t k = 0; k < group.exercises.size(); ++k) {
            // Stored at position k, the same index that both blocks write into their rows, so a
            // row finds its material again by group and index.
            material.push_back(materialOf(group.exercises[k], sheet.options.key, width));
            exerciseSection.blocks.push_back(
                exerciseBlock(material.back(), static_cast<int>(k), width, layout.numberWidth));
            keySection.blocks.push_back(
                keyBlock(material.back(), static_cast<int>(k), layout.numberWidth));
        }
        layout.material.push_back(std::move(material));
        exercises.push_back(std::move(exerciseSection));
        keys.push_back(std::move(keySection));
    }
    if (sheet.options.key != KeyLevel::None) {
        // Appended after the last group's questions, so two groups give the order A, B, key A, key
        // B.
        exercises.insert(exercises.end(), keys.begin(), keys.end());
    }
    layout.pages = flowPages(exercises);
    // Runs once the rows have their final rectangles. Rows of the other kinds carry no number and
    // keep the empty rectangle they were placed with.
    for (SheetPage& page : layout.pages) {
        for (PlacedRow& placed : page.rows) {
            if (placed.row.kind == RowKind::Exercise || placed.row.kind == RowKind::KeyResult) {
                placed.number = numberInk(placed.rect, placed.row.exercise);
            }
        }
    }
    return layout;
}

} // namespace worksheet
