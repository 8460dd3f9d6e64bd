#pragma once

// The dialog "Arbeitsblatt": the teacher chooses the modes, the exercises per mode, the groups,
// the code and the answer key; a small preview of the first page follows every choice; the sheet
// is saved as a PDF or printed. It only gathers the choices and shows what the worksheet units
// make of them.

#include "worksheet/sheetlayout.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace worksheet {

class WorksheetDialog : public QDialog {
  public:
    explicit WorksheetDialog(QWidget* parent = nullptr);

    SheetOptions options() const;
    void setOptions(const SheetOptions& options);
    // The sheet as the preview shows it.
    const SheetLayout& layout() const { return layout_; }
    QLabel* preview() const { return preview_; }

  private:
    void refresh();
    void save();
    void print();

    std::array<QCheckBox*, kLastMode> modes_{};
    QSpinBox* count_ = nullptr;
    QSpinBox* groups_ = nullptr;
    QSpinBox* code_ = nullptr;
    QComboBox* key_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* pages_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    SheetLayout layout_;
    bool updating_ = false;
};

} // namespace worksheet
