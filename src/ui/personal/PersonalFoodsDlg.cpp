// SPDX-License-Identifier: MIT
#include "ui/personal/PersonalFoodsDlg.h"

#include "core/Foods.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodWrite.h"
#include "core/Strings.h"
#include "ui/personal/PersonalFoodDlg.h"
#include "ui/personal/PersonalFoodWriter.h"
#include "ui/personal/PersonalStrings.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <QVBoxLayout>
#include <algorithm>

namespace {

// Number, name, the five values, group, details.
constexpr int COLUMN_NUMBER = 0;
constexpr int COLUMN_NAME = 1;
constexpr int COLUMN_FIRST_VALUE = 2;
// The positions after the values follow from NUTRIENT_COUNT: with five values in columns 2 to 6,
// the group is at 7, the details at 8, and there are 9 columns. The heading strings must be
// numbered in the same order.
constexpr int COLUMN_GROUP = COLUMN_FIRST_VALUE + NUTRIENT_COUNT;
constexpr int COLUMN_DETAILS = COLUMN_GROUP + 1;
constexpr int COLUMN_COUNT = COLUMN_DETAILS + 1;
// Kept on the item in the number column: the zero-based line of the food in the file. Rows can't
// serve for this, since removed foods have a line but no row.
constexpr int ENTRY_ROLE = Qt::UserRole;

constexpr int NAME_COLUMN_CHARACTERS = 32;

// The number goes in through DisplayRole because the QTableWidgetItem constructor that takes an
// int reads it as the item's type and would show an empty cell.
QTableWidgetItem* NumberItem(int value) {
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// For display only; EditFood takes the details from the file's line again, not from this text.
QString JoinedDetails(const std::vector<std::string>& details) {
    QStringList parts;
    for (const std::string& detail : details)
        parts << FromUtf8(detail);
    return parts.join(QStringLiteral(", "));
}

} // namespace

CPersonalFoodsDlg::CPersonalFoodsDlg(std::optional<CMealForRecipe> meal, QWidget* owner)
    : QDialog(owner), m_meal(std::move(meal)), m_pTable(new QTableWidget(0, COLUMN_COUNT)),
      m_pEdit(new QPushButton(LoadString(IDS_PERSONAL_EDIT))),
      m_pRemove(new QPushButton(LoadString(IDS_PERSONAL_REMOVE))) {
    setWindowTitle(LoadString(IDS_PERSONAL_WINDOW_TITLE));
    setObjectName(QStringLiteral("personalFoodsDialog"));
    QStringList headers;
    for (int c = 0; c < COLUMN_COUNT; ++c)
        headers << LoadString(static_cast<uint16_t>(IDS_PERSONAL_COLUMN_FIRST + c));
    m_pTable->setObjectName(QStringLiteral("foods"));
    m_pTable->setHorizontalHeaderLabels(headers);
    m_pTable->setAccessibleName(LoadString(IDS_PERSONAL_WINDOW_TITLE));
    m_pTable->verticalHeader()->hide();
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    connect(m_pTable, &QTableWidget::itemSelectionChanged, this, &CPersonalFoodsDlg::UpdateButtons);
    connect(m_pTable, &QTableWidget::itemActivated, this, &CPersonalFoodsDlg::EditFood);

    auto* buttons = new QDialogButtonBox;
    auto* add = buttons->addButton(LoadString(IDS_PERSONAL_ADD), QDialogButtonBox::ActionRole);
    // Edit and Remove were created without a parent; the button box takes ownership of them here.
    buttons->addButton(m_pEdit, QDialogButtonBox::ActionRole);
    buttons->addButton(m_pRemove, QDialogButtonBox::ActionRole);
    auto* recipe =
        buttons->addButton(LoadString(IDS_PERSONAL_RECIPE), QDialogButtonBox::ActionRole);
    auto* close = buttons->addButton(LoadString(IDS_PERSONAL_CLOSE), QDialogButtonBox::RejectRole);
    add->setObjectName(QStringLiteral("add"));
    m_pEdit->setObjectName(QStringLiteral("edit"));
    m_pRemove->setObjectName(QStringLiteral("remove"));
    recipe->setObjectName(QStringLiteral("recipe"));
    close->setObjectName(QStringLiteral("close"));
    // The meal is fixed when the dialog is created, so this needs no renewal in UpdateButtons.
    recipe->setEnabled(m_meal.has_value());
    // Enter in the table edits the selected food; no button takes it as well.
    for (QAbstractButton* button : buttons->buttons())
        static_cast<QPushButton*>(button)->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &CPersonalFoodsDlg::AddFood);
    connect(m_pEdit, &QPushButton::clicked, this, &CPersonalFoodsDlg::EditFood);
    connect(m_pRemove, &QPushButton::clicked, this, &CPersonalFoodsDlg::RemoveFood);
    connect(recipe, &QPushButton::clicked, this, &CPersonalFoodsDlg::SaveRecipe);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTable);
    layout->addWidget(buttons);
    resize(760, 420);
    // Comes last because it fills the table and sets the state of the buttons. If the file can't
    // be read, the message appears before the dialog itself does.
    Reload();
}

// Reads the file itself rather than the program's loaded list, so that the text, the stamp and the
// rows all come from the same bytes. Write hands over this stamp to find out whether the file has
// changed since. All rows are built anew, so the selection is lost and callers restore it with
// SelectEntry.
void CPersonalFoodsDlg::Reload() {
    const std::string path = PersonalFoods().GetPath();
    const CPersonalFoodRead read = ReadPersonalFoodBytes(path);
    if (!read.bOk) {
        CMessageBox::Show(this, FromUtf8(PersonalFoodReadMessage(read, path)));
    }
    m_text = CPersonalFoodText(read.strBytes);
    m_stamp = read.stamp;
    // In a sorting table a row could move as soon as one of its cells is set, and the cells after
    // it would land in another food's row.
    m_pTable->setSortingEnabled(false);
    m_pTable->setRowCount(0);
    // Lines beyond the largest number of foods are not listed.
    const size_t count = std::min<size_t>(m_text.GetLineCount(), PERSONAL_FOOD_MAX_COUNT);
    for (size_t k = 0; k < count; ++k) {
        const CPersonalFoodEntry entry = ParsePersonalFoodLine(m_text.GetLine(k));
        if (IsRemovedPersonalFood(entry))
            continue;
        const int row = m_pTable->rowCount();
        m_pTable->insertRow(row);
        QTableWidgetItem* number = NumberItem(static_cast<int>(BUILTIN_FOOD_COUNT + k));
        number->setData(ENTRY_ROLE, static_cast<int>(k));
        m_pTable->setItem(row, COLUMN_NUMBER, number);
        m_pTable->setItem(row, COLUMN_NAME, new QTableWidgetItem(FromUtf8(entry.m_strName)));
        for (int i = 0; i < NUTRIENT_COUNT; ++i)
            m_pTable->setItem(row, COLUMN_FIRST_VALUE + i, NumberItem(entry.m_values[i]));
        m_pTable->setItem(row, COLUMN_GROUP, NumberItem(entry.m_nGroup));
        m_pTable->setItem(
            row, COLUMN_DETAILS,
            new QTableWidgetItem(JoinedDetails(PersonalFoodDetails(m_text.GetLine(k)))));
    }
    m_pTable->resizeColumnsToContents();
    // The name is what a person reads first: it keeps room for a long name however wide the
    // numbers' headings are, and a narrow window scrolls the table sideways instead.
    const int nameWidth = m_pTable->fontMetrics().averageCharWidth() * NAME_COLUMN_CHARACTERS;
    m_pTable->setColumnWidth(COLUMN_NAME, std::min(m_pTable->columnWidth(COLUMN_NAME), nameWidth));
    // Called directly because a selection signal comes only when the selection changes. On the
    // first filling nothing was selected before either, and Edit and Remove would stay enabled.
    UpdateButtons();
}

// Whole rows are selected, so the selected items are cells of one row and any of them leads to it.
// The entry is then read from the number column, the only one that carries it.
std::optional<uint16_t> CPersonalFoodsDlg::SelectedEntry() const {
    const QList<QTableWidgetItem*> selected = m_pTable->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    const QTableWidgetItem* number = m_pTable->item(selected.front()->row(), COLUMN_NUMBER);
    return static_cast<uint16_t>(number->data(ENTRY_ROLE).toInt());
}

// Expects a freshly filled table with nothing selected. An entry without a row, such as a food
// just removed, leaves it that way, and Edit and Remove stay disabled.
void CPersonalFoodsDlg::SelectEntry(uint16_t entry) {
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        if (m_pTable->item(row, COLUMN_NUMBER)->data(ENTRY_ROLE).toInt() == entry) {
            m_pTable->selectRow(row);
            m_pTable->scrollToItem(m_pTable->item(row, COLUMN_NUMBER));
            return;
        }
    }
}

void CPersonalFoodsDlg::UpdateButtons() {
    const bool selected = SelectedEntry().has_value();
    m_pEdit->setEnabled(selected);
    m_pRemove->setEnabled(selected);
}

// The window shows the file as written, so the next change checks against this write.
bool CPersonalFoodsDlg::Write(const CPersonalFoodChange& change) {
    bool declined = false;
    const std::optional<uint16_t> entry = WritePersonalFoodAsking(this, change, m_stamp, &declined);
    // The result tells AddFood whether to stop asking. It is true after a write and also when the
    // user chose not to write over another program's change; it is false only for a failure, which
    // is worth another try with the same fields.
    if (!entry)
        return declined;
    // Reload comes before SelectEntry, since it throws away the rows and any selection in them.
    Reload();
    SelectEntry(*entry);
    m_pTable->setFocus();
    return true;
}

// A write that fails (a full disk, say) brings the dialog back with what the user typed.
void CPersonalFoodsDlg::AddFood() {
    CPersonalFoodFields typed;
    typed.m_values[NUTRIENT_WEIGHT] = PERSONAL_DEFAULT_PORTION;
    // Cancel gives no fields and ends the loop. Otherwise each round starts from `typed`, which
    // after a failed write holds the user's last input instead of the initial default.
    while (const auto fields = AskPersonalFood(this, LoadString(IDS_PERSONAL_ADD_TITLE), typed)) {
        if (Write({CPersonalFoodChange::EKind::Add, 0, *fields}))
            return;
        typed = *fields;
    }
}

void CPersonalFoodsDlg::EditFood() {
    const std::optional<uint16_t> entry = SelectedEntry();
    if (!entry)
        return;
    // This is a view into m_text, and a successful Write replaces m_text through Reload. Whatever
    // is needed from the line must therefore be taken out before Write is called.
    const std::string_view line = m_text.GetLine(*entry);
    const CPersonalFoodEntry read = ParsePersonalFoodLine(line);
    // The details are parsed from the line separately and put beside the name, values and group,
    // so the dialog receives the food as the file has it, not as the table shows it.
    const CPersonalFoodFields shown{read.m_strName, read.m_values, read.m_nGroup,
                                    PersonalFoodDetails(line)};
    if (const auto fields = AskPersonalFood(this, LoadString(IDS_PERSONAL_EDIT_TITLE), shown))
        Write({CPersonalFoodChange::EKind::Edit, *entry, *fields});
}

void CPersonalFoodsDlg::RemoveFood() {
    const std::optional<uint16_t> entry = SelectedEntry();
    if (!entry)
        return;
    const std::string name = ParsePersonalFoodLine(m_text.GetLine(*entry)).m_strName;
    // No is the default button, so pressing Enter by habit removes nothing.
    if (CMessageBox::Show(this, FromUtf8(FormatString(IDS_PERSONAL_ASK_REMOVE, {name})),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    Write({CPersonalFoodChange::EKind::Remove, *entry, {}});
}

// The recipe is saved by SaveMealAsRecipe and not through Write, so the table has to be brought up
// to date here. Reload also takes the file's present stamp; with the old one, the next change
// could be mistaken for a clash with another program. Without a result the table stays as it is.
void CPersonalFoodsDlg::SaveRecipe() {
    if (!m_meal)
        return;
    if (const std::optional<uint16_t> entry = SaveMealAsRecipe(this, *m_meal)) {
        Reload();
        SelectEntry(*entry);
    }
}

// Blocks until the dialog closes and returns nothing: changes made through Write are announced by
// personalListChanged as they happen, so callers need not compare anything afterwards.
void RunPersonalFoodsDialog(QWidget* owner, std::optional<CMealForRecipe> meal) {
    CPersonalFoodsDlg dialog(std::move(meal), owner);
    dialog.exec();
}
