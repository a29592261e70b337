/*
 * Builds one tile for each available file and moves the gamepad's focus among them. The list owns
 * the tiles and the map points into it by key. Enter picks the first tile, and Move asks Neighbour
 * for the next index, using a column count measured from the actual layout. An index of -1 means
 * that no tile is current.
 */
#include "game/secret_files/secret_files_gallery.h"

#include <algorithm>
#include <cmath>

SecretFilesGallery::SecretFilesGallery(Ref<ScrollView> scrollView, UiTemplate itemTemplate, int itemsPerRow)
    : _collectionScrollView(scrollView),
      _collectionItemTemplate(std::move(itemTemplate)),
      _collectionItemsPerRow(itemsPerRow) {}

void SecretFilesGallery::SetCollectionItems(const SecretFilesCollection& collection) {
    // The map goes first, since its pointers lead to tiles that the next line destroys.
    _collectionItems.clear();
    _collectionItemsList.clear();
    // With 120 entries the numbers are three digits wide, with 5 still two. Unavailable files
    // count here too, though they get no tile.
    const int numberWidth = std::max(2, static_cast<int>(std::to_string(collection.Entries().size()).size()));
    for (const Asset<SecretFileModel>& file : collection.Entries()) {
        if (!file->isAvailable) continue;
        _collectionItemsList.push_back(
            std::make_unique<SecretFilesItemView>(*_collectionScrollView, _collectionItemTemplate, file, numberWidth));
        // The pointer stays good while the list grows, because the list moves only the owning
        // pointers and not the tiles.
        _collectionItems[file->GetKey()] = _collectionItemsList.back().get();
    }
}

SecretFilesItemView* SecretFilesGallery::Find(const std::string& key) const {
    const auto item = _collectionItems.find(key);
    return item == _collectionItems.end() ? nullptr : item->second;
}

void SecretFilesGallery::Enter() {
    if (IsEmpty()) return;
    _currentCollectionItemIndex = 0;
    FocusCurrentItem();
}

void SecretFilesGallery::Move(NavigationDirection direction) {
    _currentCollectionItemIndex = Neighbour(_currentCollectionItemIndex, direction, Count(), GetColumnsPerRow());
    FocusCurrentItem();
}

void SecretFilesGallery::FocusCurrentItem() {
    // An index of -1 would make at() throw, hence the need for a current item.
    Element& tile = _collectionItemsList.at(_currentCollectionItemIndex)->Container();
    tile.Focus();
    // Its parent includes the room that the tile grows into.
    _collectionScrollView->ScrollTo(*tile.Parent());
}

int SecretFilesGallery::Neighbour(int index, NavigationDirection direction, int count, int columns) {
    switch (direction) {
        case NavigationDirection::Left: return std::max(0, index - 1);
        case NavigationDirection::Right: return std::min(count - 1, index + 1);
        case NavigationDirection::Up:
            // From the top row, up leads to the last tile of the same column. With 10 tiles in 4
            // columns, index 1 gives 1 + 8 / 4 * 4 = 9, and index 3 gives 3 + 6 / 4 * 4 = 7, as
            // the last row is short.
            return index >= columns ? index - columns : index + (count - 1 - index) / columns * columns;
        // In the same grid 5 leads to 9, while 7 would lead to 11 and so wraps to 7 % 4 = 3.
        case NavigationDirection::Down: return index + columns < count ? index + columns : index % columns;
        default: return index;
    }
}

int SecretFilesGallery::GetColumnsPerRow() const {
    if (Count() < 2) return 1;
    const std::optional<float> firstTop = _collectionItemsList.front()->Top();
    // The clamp keeps the result at 1 or more, as Neighbour divides by it.
    if (!firstTop) return std::clamp(_collectionItemsPerRow, 1, Count());

    // Tops of 0, 0, 0.5 and 120 give three columns: a difference of up to 1 still counts as the
    // same row. A tile without layout ends the row as well.
    const auto isInFirstRow = [&](const auto& item) { return item->Top() && std::abs(*item->Top() - *firstTop) <= 1; };
    return static_cast<int>(std::ranges::find_if_not(_collectionItemsList, isInFirstRow) -
                            _collectionItemsList.begin());
}
