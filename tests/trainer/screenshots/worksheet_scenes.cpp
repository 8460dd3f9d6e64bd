// The first page of a worksheet and the first page of its key, drawn by the same painting as the
// PDF, as a reader sees them at 100 dpi.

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

} // namespace
