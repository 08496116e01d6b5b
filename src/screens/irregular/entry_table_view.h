// The view of a table of entries: a cell is edited as soon as it becomes current, Enter and Tab
// move to the next cell and Down and Up to the cell below and above (out of the table at either
// end), and a text the cell refuses keeps its editor open, with the focus, after the message.
// Insert adds a row below the current one and Ctrl+Delete removes the current row.
#pragma once

#include "screens/irregular/entry_table_model.h"

#include <QTableView>

namespace ravelle::irregular {

class EntryTableView : public QTableView {
    Q_OBJECT
public:
    EntryTableView(EntryTableModel* model, QWidget* parent = nullptr);

    EntryTableModel* entryModel() const { return model_; }

    // Commits the text of the open editor, if any. False when the cell refused it (its message
    // has been shown and the editor keeps the focus).
    bool commitOpenEditor();
    // Whether the open editor holds a text its cell refuses (its message was shown when the
    // focus tried to leave it).
    bool holdsRefusedText() const;
    // Closes the open editor without storing its text.
    void dropOpenEditor();
    // The cell's editor, open with its text selected and the focus.
    void editCell(int row, int column);

    // A new empty row below the current one (after the text being typed is committed).
    void addRow();
    // Removes the current row.
    void removeCurrentRow();
    // Moves the current row up (-1) or down (+1), after the text being typed is committed.
    void moveCurrentRow(int direction);

signals:
    // The focus leaves the table forward (past its last cell) or backward (before its first).
    void leftForward();
    void leftBackward();

protected:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class EntryCellDelegate;
    void moveBy(int rows, int columns);
    QWidget* openEditor() const;

    EntryTableModel* model_;
    QWidget* editor_ = nullptr;
    QPersistentModelIndex editorCell_; // the cell the open editor edits
    bool refused_ = false;
    bool committing_ = false;
};

} // namespace ravelle::irregular
