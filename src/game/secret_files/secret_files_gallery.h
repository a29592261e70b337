#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/secret_files/secret_files_collection.h"
#include "game/secret_files/secret_files_item_view.h"

/// The drawer of tiles, and which of them the gamepad is on.
class SecretFilesGallery {
public:
    /// `itemsPerRow` stands in until the tiles have been laid out.
    SecretFilesGallery(Ref<ScrollView> scrollView, UiTemplate itemTemplate, int itemsPerRow);

    void SetCollectionItems(const SecretFilesCollection& collection);
    /// None for a key that no tile has.
    SecretFilesItemView* Find(const std::string& key) const;
    bool IsEmpty() const { return _collectionItemsList.empty(); }

    bool HasCurrentItem() const { return _currentCollectionItemIndex >= 0; }
    void Enter();
    void Leave() { _currentCollectionItemIndex = -1; }
    /// These two need a current item.
    void Move(NavigationDirection direction);
    void FocusCurrentItem();

    /// Where a move leads among `count` tiles in rows of `columns`. Up and down wrap around; left and right do not.
    static int Neighbour(int index, NavigationDirection direction, int count, int columns);

private:
    int Count() const { return static_cast<int>(_collectionItemsList.size()); }
    int GetColumnsPerRow() const;

    Ref<ScrollView> _collectionScrollView;
    UiTemplate _collectionItemTemplate;
    int _collectionItemsPerRow;
    std::map<std::string, SecretFilesItemView*> _collectionItems;
    std::vector<std::unique_ptr<SecretFilesItemView>> _collectionItemsList;
    int _currentCollectionItemIndex = -1;
};
