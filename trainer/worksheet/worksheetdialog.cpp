/*
 * Lets a teacher choose a worksheet and shows its first page at once. Each change of a choice ends
 * in refresh(), which reads the widgets through options(), makes and lays out the sheet anew and
 * keeps the result in layout_. save() and print() hand on that same layout_, so they give out the
 * sheet the preview shows. setOptions() goes the other way, from options to widgets, and holds
 * refresh() back until all of them are set.
 */
#include "worksheet/worksheetdialog.h"

#include "exercise/codes.h"
#include "exercise/modename.h"
#include "words.h"
#include "worksheet/sheetfile.h"
#include "worksheet/sheetpainter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

using words::Word;

namespace worksheet {

namespace {

// The preview: the whole first page, small enough to stand beside the choices.
constexpr qreal kPreviewDotsPerInch = 40;

struct KeyLevelLabel {
    KeyLevel level;
    std::string_view label;
};
// The constructor picks an entry by the level's numeric value, so the entries have to stand in the
// order of those values, counted from 0. options() and setOptions() go by the item's data instead.
constexpr KeyLevelLabel kKeyLevelLabels[] = {
    {KeyLevel::None, words::word(Word::NoneWord)},
    {KeyLevel::Results, words::word(Word::KeyResults)},
    {KeyLevel::Steps, words::word(Word::KeySteps)},
};

QSpinBox* spinBox(int low, int high, int value, std::string_view name) {
    auto* box = new QSpinBox;
    // The range goes first: a new QSpinBox spans 0 to 99 and would cut a larger value down.
    box->setRange(low, high);
    box->setValue(value);
    box->setAccessibleName(QString::fromUtf8(name));
    return box;
}

int randomCode() {
    return codeFromRandom(QRandomGenerator::global()->generate64());
}

QString filled(std::string_view pattern, int value) {
    return QString::fromStdString(words::fill(pattern, {std::to_string(value)}));
}

} // namespace

WorksheetDialog::WorksheetDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(words::word(Word::WorksheetDialogTitle)));

    auto* modeBox = new QGroupBox(QString::fromUtf8(words::word(Word::ModesBox)));
    auto* modeLayout = new QVBoxLayout(modeBox);
    for (int mode = kFirstMode; mode <= kLastMode; ++mode) {
        auto* check = new QCheckBox(QString::fromStdString(modeName(pageOfMode(mode))), modeBox);
        modeLayout->addWidget(check);
        // Slot 0 belongs to kFirstMode; options() and setOptions() use the same offset.
        modes_[static_cast<std::size_t>(mode - kFirstMode)] = check;
        // refresh() reads the widgets made further down, so no box may be ticked before they
        // exist. The first ticks come from setOptions() at the end of the constructor.
        connect(check, &QCheckBox::toggled, this, [this] { refresh(); });
    }

    count_ = spinBox(kMinCount, kMaxCount, kDefaultCount, words::word(Word::CountLabel));
    groups_ = spinBox(kMinGroups, kMaxGroups, kDefaultGroups, words::word(Word::GroupsName));
    code_ = spinBox(kMinCode, kMaxCode, randomCode(), words::word(Word::CodeLabel));
    auto* newCode = new QPushButton(QString::fromUtf8(words::word(Word::NewCodeButton)));
    key_ = new QComboBox;
    key_->setAccessibleName(QString::fromUtf8(words::word(Word::KeyLabel)));
    for (const KeyLevelLabel& level : kKeyLevelLabels) {
        key_->addItem(QString::fromUtf8(level.label), static_cast<int>(level.level));
    }
    key_->setCurrentIndex(static_cast<int>(KeyLevel::Results));

    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(code_, 1);
    codeRow->addWidget(newCode);
    auto* form = new QFormLayout;
    form->addRow(QString::fromUtf8(words::word(Word::CountLabel)), count_);
    form->addRow(QString::fromUtf8(words::word(Word::GroupsLabel)), groups_);
    form->addRow(QString::fromUtf8(words::word(Word::CodeLabel)), codeRow);
    form->addRow(QString::fromUtf8(words::word(Word::KeyLabel)), key_);

    preview_ = new QLabel;
    preview_->setAccessibleName(QString::fromUtf8(words::word(Word::PreviewName)));
    preview_->setFrameShape(QFrame::Box);
    pages_ = new QLabel;

    auto* buttons = new QDialogButtonBox;
    // Nothing listens to the button box's accepted() signal, so the accept role does not close the
    // dialog.
    saveButton_ = buttons->addButton(QString::fromUtf8(words::word(Word::SavePdfButton)),
                                     QDialogButtonBox::AcceptRole);
    printButton_ = buttons->addButton(QString::fromUtf8(words::word(Word::PrintButton)),
                                      QDialogButtonBox::ActionRole);
    buttons->addButton(QString::fromUtf8(words::word(Word::CloseButton)),
                       QDialogButtonBox::RejectRole);
    // Saving and printing keep the dialog open, so a teacher can make one sheet after another.
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    connect(printButton_, &QPushButton::clicked, this, [this] { print(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* choices = new QVBoxLayout;
    choices->addWidget(modeBox);
    choices->addLayout(form);
    choices->addStretch();
    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(preview_);
    previewColumn->addWidget(pages_);
    previewColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(choices);
    top->addLayout(previewColumn);
    // Installing the outermost layout on the dialog makes the dialog the parent of the widgets
    // created above without one, so it deletes them.
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(buttons);

    for (QSpinBox* box : {count_, groups_, code_}) {
        connect(box, &QSpinBox::valueChanged, this, [this] { refresh(); });
    }
    connect(key_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    // Setting the value is enough, since valueChanged then refreshes; if the same code is drawn
    // again, nothing changes and nothing is laid out.
    connect(newCode, &QPushButton::clicked, this, [this] { code_->setValue(randomCode()); });

    SheetOptions initial;
    // Takes over the random code already in the box, which setOptions() would otherwise overwrite
    // with the default. Count, groups and key keep the defaults of SheetOptions.
    initial.code = code_->value();
    for (int mode = kFirstMode; mode <= kLastMode; ++mode) {
        initial.modes.push_back(mode);
    }
    setOptions(initial);
}

SheetOptions WorksheetDialog::options() const {
    SheetOptions o;
    for (int mode = kFirstMode; mode <= kLastMode; ++mode) {
        if (modes_[static_cast<std::size_t>(mode - kFirstMode)]->isChecked()) {
            o.modes.push_back(mode);
        }
    }
    o.count = count_->value();
    o.groups = groups_->value();
    o.code = code_->value();
    o.key = static_cast<KeyLevel>(key_->currentData().toInt());
    return o;
}

void WorksheetDialog::setOptions(const SheetOptions& options) {
    // The setters below may each emit a change signal. Without the flag refresh() would lay out a
    // sheet for half-set states; with it there is one refresh at the end, which also comes when no
    // value has changed.
    updating_ = true;
    for (int mode = kFirstMode; mode <= kLastMode; ++mode) {
        const bool chosen =
            std::find(options.modes.begin(), options.modes.end(), mode) != options.modes.end();
        modes_[static_cast<std::size_t>(mode - kFirstMode)]->setChecked(chosen);
    }
    count_->setValue(options.count);
    groups_->setValue(options.groups);
    code_->setValue(options.code);
    key_->setCurrentIndex(key_->findData(static_cast<int>(options.key)));
    updating_ = false;
    refresh();
}

void WorksheetDialog::refresh() {
    if (updating_) {
        return;
    }
    const SheetOptions chosen = options();
    const bool any = !chosen.modes.empty();
    saveButton_->setEnabled(any);
    printButton_->setEnabled(any);
    // Drops the old sheet when no mode is ticked; both buttons are disabled then, so the empty
    // layout is neither saved nor printed from them.
    layout_ = any ? layoutSheet(makeSheet(chosen)) : SheetLayout{};
    if (!any) {
        preview_->setPixmap({});
        // A QLabel shows either text or a pixmap, so the next setPixmap() removes this hint.
        preview_->setText(QString::fromUtf8(words::word(Word::ChooseAMode)));
        pages_->clear();
        return;
    }
    preview_->setPixmap(QPixmap::fromImage(renderPage(layout_, 0, kPreviewDotsPerInch)));
    pages_->setText(QString::fromStdString(
        words::fill(Word::PageCount, {std::to_string(layout_.pages.size())})));
}

void WorksheetDialog::save() {
    const QString suggested =
        QDir::home().filePath(filled(words::word(Word::SuggestedFileName), code_->value()));
    // Qt's own dialog, which speaks German with the program; a desktop's may not.
    const QString path = QFileDialog::getSaveFileName(
        this, QString::fromUtf8(words::word(Word::SaveCaption)), suggested,
        QStringLiteral("PDF (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    // saveSheet() gives back an error text or nothing; only the text leads to a message.
    if (const auto error = saveSheet(layout_, path)) {
        QMessageBox::warning(this, QString::fromUtf8(words::word(Word::WorksheetDialogTitle)),
                             QString::fromStdString(words::fill(Word::NotSaved, {*error})));
    }
}

void WorksheetDialog::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(filled(words::word(Word::SheetDocumentTitle), code_->value()));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The layout is fixed to A4 portrait, and printSheet() sets that on the printer after the
        // print dialog has made its settings.
        printSheet(layout_, printer);
    }
}

} // namespace worksheet
