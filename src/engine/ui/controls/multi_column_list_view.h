#pragma once

#include "engine/ui/element.h"

/// A grid with a row for each item, whose cells its columns make and fill. All rows exist at once.
/// Its parts: ".list__header" (a ".list__title" label for each column) and ".list__row"; titles and cells
/// carry "list__cell", those of the first column "list__cell--first" too.
class MultiColumnListView : public Element {
public:
    struct Column {
        std::string Name;
        std::string Title;
        float MinWidth = 0;
        std::function<std::unique_ptr<Element>()> MakeCell;
        std::function<void(Element& cell, int row)> BindCell;
    };

    MultiColumnListView();
    std::string_view TypeName() const override { return "MultiColumnListView"; }

    const std::vector<Column>& Columns() const { return columns; }
    void AddColumn(Column column);
    void ClearColumns();

    int ItemCount() const { return itemCount; }
    /// Makes and binds all cells afresh, at once, row by row.
    void SetItemCount(int count);
    /// Binds the existing cells again.
    void RefreshItems();
    void RefreshItem(int row);

private:
    void Rebuild();

    Ref<Element> header;
    Ref<Element> body;
    std::vector<Column> columns;
    int itemCount = 0;
};
