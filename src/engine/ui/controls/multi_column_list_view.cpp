/*
 * Builds a header and a body of rows out of column descriptions. A change of the columns or the
 * item count runs Rebuild, which drops the old elements, makes new ones in column order and then
 * binds them; the refresh methods bind without making. Child i of a row therefore belongs to
 * column i.
 */
#include "engine/ui/controls/multi_column_list_view.h"

#include "engine/ui/element_registry.h"
#include "engine/ui/label.h"

REGISTER_ELEMENT(MultiColumnListView);

namespace {
void MarkAsCell(Element& cell, const MultiColumnListView::Column& column) {
    cell.AddClass("list__cell");
    // The cell must already have its parent: this runs right after each add, so a count of 1 marks
    // the first.
    cell.SetClass("list__cell--first", cell.Parent()->Children().size() == 1);
    cell.SetStyle(Style::MinWidth, Px(column.MinWidth));
}
} // namespace

MultiColumnListView::MultiColumnListView() : header(Add("list__header")), body(Add("list__body")) {}

void MultiColumnListView::AddColumn(Column column) {
    columns.push_back(std::move(column));
    Rebuild();
}

void MultiColumnListView::ClearColumns() {
    columns.clear();
    Rebuild();
}

void MultiColumnListView::SetItemCount(int count) {
    itemCount = count;
    Rebuild();
}

void MultiColumnListView::RefreshItems() {
    for (int row = 0; row < itemCount; ++row) RefreshItem(row);
}

void MultiColumnListView::RefreshItem(int row) {
    if (row < 0 || row >= itemCount) return;
    // BindCell must not change the columns or the item count, since Rebuild would clear the row
    // being bound here.
    const std::vector<Element*>& cells = body->Children()[row]->Children();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].BindCell) columns[i].BindCell(*cells[i], row);
    }
}

void MultiColumnListView::Rebuild() {
    header->Clear();
    for (const Column& column : columns) {
        const Ref<Label> title = header->Add<Label>("list__title");
        title->SetText(column.Title);
        MarkAsCell(*title, column);
    }

    body->Clear();
    for (int i = 0; i < itemCount; ++i) {
        const Ref<Element> row = body->Add("list__row");
        for (const Column& column : columns) MarkAsCell(row->Add(column.MakeCell()), column);
    }
    RefreshItems();
}
