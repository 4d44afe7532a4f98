#pragma once
// A set's rows of boxes, laid out alike on its buy page and on its purchase-done page: emptied and filled
// again at each binding (from the opening when the page is bound before it shows) and emptied as the page
// closes. `Page` has the `_gridGroup` the rows go under.

#include "engine/pool/ObjectPool.h"
#include "engine/routines/Routine.h"
#include "shop/ItemIconForSetSplitBoxView.h"
#include "shop/ShopItemViewModel.h"

template <class Page>
class ShopSetPage : public Page {
public:
    // Its buttons were bound when built.
    void InitClickEvent() {}

    engine::Routine InitPartsItemOfSet() {
        const ShopItemViewModel* set = Set();
        if (!set || !this->_gridGroup) co_return;
        co_await SetRows::Fill(engine::Ref<engine::Transform>(this->_gridGroup->transform()), _boxes,
                               set->AvatarItem, set->AvatarSkin);
    }

    engine::Routine Open() override {
        co_await Page::Open();
        if (!_rows.IsRunning() && this->_gridGroup && this->_gridGroup->transform()->childCount() == 0) {
            _rows = this->StartRoutine(InitPartsItemOfSet());
        }
    }

    engine::Routine Close() override {
        ClearRows();
        co_await Page::Close();
    }

protected:
    // The set shown; null until bound.
    virtual const ShopItemViewModel* Set() const = 0;

    // The binding's last step, once the page has its texts.
    void RestartRows() {
        InitClickEvent();
        ClearRows();
        // The window is bound before it shows; its routines run from its opening.
        if (this->gameObject()->activeInHierarchy()) _rows = this->StartRoutine(InitPartsItemOfSet());
    }

private:
    void ClearRows() {
        if (_rows.IsRunning()) this->StopRoutine(_rows);
        if (this->_gridGroup) engine::pool::DespawnChildren(this->_gridGroup->transform());
    }

    SetRows::Templates _boxes;
    engine::RoutineHandle _rows;
};
