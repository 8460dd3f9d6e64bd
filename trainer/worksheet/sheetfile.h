#pragma once

// Writing a sheet to a PDF file without ever leaving half a file: the pages go to a temporary
// file in the same folder, which replaces the target only once it is whole.

#include "worksheet/sheetlayout.h"

#include <QString>

#include <optional>
#include <string>

namespace worksheet {

// The one-line reason when the file could not be written; nothing on success.
std::optional<std::string> saveSheet(const SheetLayout& layout, const QString& path);

} // namespace worksheet
