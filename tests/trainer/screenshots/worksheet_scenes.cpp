// The first page of a worksheet and the first page of its key, drawn by the same painting as the
// PDF, as a reader sees them at 100 dpi; the same of page 8's row reductions and page 9's
// processes, and the page of the largest sheet where the numbers reach three digits.

#include "scenes.h"

#include "worksheet/sheet.h"
#include "worksheet/sheetlayout.h"
#include "worksheet/sheetpainter.h"

namespace {

constexpr qreal kDotsPerInch = 100;

// Every mode once, two groups, the full key: the first page shows the rooms for a matrix and
// the boxes to tick, the key's first page results with their worked steps.
worksheet::SheetLayout exampleLayout() {
    worksheet::SheetOptions options;
    options.modes = {1, 2, 3, 4, 5, 6, 7};
    options.count = 1;
    options.groups = 2;
    options.code = 4711;
    options.key = worksheet::KeyLevel::Steps;
    return worksheet::layoutSheet(worksheet::makeSheet(options));
}

// One row reduction of each kind, with the key's worked way.
worksheet::SheetLayout rowReductionLayout() {
    worksheet::SheetOptions options;
    options.modes = {8};
    options.count = 3;
    options.groups = 1;
    options.code = 4711;
    options.key = worksheet::KeyLevel::Steps;
    return worksheet::layoutSheet(worksheet::makeSheet(options));
}

// One process of each kind, with the key's worked steps.
worksheet::SheetLayout processLayout() {
    worksheet::SheetOptions options;
    options.modes = {9};
    options.count = 6;
    options.groups = 1;
    options.code = 4711;
    options.key = worksheet::KeyLevel::Steps;
    return worksheet::layoutSheet(worksheet::makeSheet(options));
}

// 20 exercises of every mode, no key.
worksheet::SheetLayout largestLayout() {
    worksheet::SheetOptions options;
    options.modes = worksheet::everyMode();
    options.count = worksheet::kMaxCount;
    options.code = 31337;
    options.key = worksheet::KeyLevel::None;
    return worksheet::layoutSheet(worksheet::makeSheet(options));
}

int pageOfExercise(const worksheet::SheetLayout& layout, int index) {
    for (std::size_t k = 0; k < layout.pages.size(); ++k) {
        for (const worksheet::PlacedRow& row : layout.pages[k].rows) {
            if (row.row.kind == worksheet::RowKind::Exercise && row.row.exercise == index) {
                return static_cast<int>(k);
            }
        }
    }
    return 0;
}

int firstKeyPage(const worksheet::SheetLayout& layout) {
    for (std::size_t k = 0; k < layout.pages.size(); ++k) {
        if (layout.pages[k].key) {
            return static_cast<int>(k);
        }
    }
    return 0;
}

const SceneRegistration sheetPage{
    {"worksheet_first_page", {}, DialogDriver::kDefaultSeed, false, [] {
         return worksheet::renderPage(exampleLayout(), 0, kDotsPerInch);
     }}};

const SceneRegistration keyPage{
    {"worksheet_key_first_page", {}, DialogDriver::kDefaultSeed, false, [] {
         const worksheet::SheetLayout layout = exampleLayout();
         return worksheet::renderPage(layout, firstKeyPage(layout), kDotsPerInch);
     }}};

const SceneRegistration rowReductionPage{
    {"worksheet_row_reduction_page", {}, DialogDriver::kDefaultSeed, false, [] {
         return worksheet::renderPage(rowReductionLayout(), 0, kDotsPerInch);
     }}};

const SceneRegistration rowReductionKey{
    {"worksheet_row_reduction_key", {}, DialogDriver::kDefaultSeed, false, [] {
         const worksheet::SheetLayout layout = rowReductionLayout();
         return worksheet::renderPage(layout, firstKeyPage(layout), kDotsPerInch);
     }}};

const SceneRegistration processPage{
    {"worksheet_prozesse_page", {}, DialogDriver::kDefaultSeed, false, [] {
         return worksheet::renderPage(processLayout(), 0, kDotsPerInch);
     }}};

const SceneRegistration processKey{
    {"worksheet_prozesse_key", {}, DialogDriver::kDefaultSeed, false, [] {
         const worksheet::SheetLayout layout = processLayout();
         return worksheet::renderPage(layout, firstKeyPage(layout), kDotsPerInch);
     }}};

// Exercise 100 and its neighbours.
const SceneRegistration threeDigitNumbers{
    {"worksheet_three_digit_numbers", {}, DialogDriver::kDefaultSeed, false, [] {
         const worksheet::SheetLayout layout = largestLayout();
         return worksheet::renderPage(layout, pageOfExercise(layout, 99), kDotsPerInch);
     }}};

} // namespace
