// The avatar view model: its four streams, the order they announce in, and what observers see meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/AvatarViewModel.h"

using Domain::Avatar::AvatarItem;
using Domain::Avatar::AvatarSkin;
using Domain::Enums::ItemType;

namespace {

// Fields other than type and resource get the same fixed values in each call, so two items built
// with the same type and resource are equal in content but are separate objects. The tests use
// this to tell a match by content from a match by pointer.
std::shared_ptr<AvatarItem> Item(ItemType type, std::string resource) {
    return std::make_shared<AvatarItem>(1, type, std::move(resource), "item", 1, true, "", true, "", false,
                                        false, false);
}

std::shared_ptr<AvatarSkin> Skin(std::string resource) {
    return std::make_shared<AvatarSkin>(1, Domain::Enums::SkinType::Head, std::move(resource), "skin", "", 1,
                                        false);
}

// Writes every emission as "stream:resource" ("-" for none) with the worn list size at that moment.
struct Recorder {
    // The handlers keep this recorder's address, so it must stay where it was built while the
    // model can still announce. Each test declares it after the model, and the expected lists
    // start with the first change made afterwards, not with what was worn at the start.
    explicit Recorder(AvatarViewModel& model) : model(model) {
        const auto name = [](const auto& p) { return p ? p->ResourceName() : std::string("-"); };
        model.AvatarSkinUnEquipObservable().Subscribe(
            [=, this](const IAvatarViewModel::SkinPtr& s) { Log("skin-off", name(s)); });
        model.AvatarSkinEquipObservable().Subscribe(
            [=, this](const IAvatarViewModel::SkinPtr& s) { Log("skin-on", name(s)); });
        model.AvatarItemUnEquipObservable().Subscribe(
            [=, this](const IAvatarViewModel::ItemPtr& i) { Log("item-off", name(i)); });
        model.AvatarItemEquipObservable().Subscribe(
            [=, this](const IAvatarViewModel::ItemPtr& i) { Log("item-on", name(i)); });
    }
    // The list size and the skin are read from the model inside the callback, so each line shows
    // whether the model had already changed when it announced. With two items worn, "item-off:hat1
    // items=1" means the hat had left the list before observers heard of it.
    void Log(const std::string& stream, const std::string& what) {
        const auto& skin = model.AvatarSkin();
        events.push_back(stream + ":" + what + " items=" + std::to_string(model.AvatarItemList().size()) +
                         " skin=" + (skin ? skin->ResourceName() : "-"));
    }
    AvatarViewModel& model;
    std::vector<std::string> events;
};

}  // namespace

TEST(AvatarViewModelTest, EquipTakesTheSlotOffBeforePuttingTheNewItemOn) {
    const auto oldHat = Item(ItemType::Hat, "hat1");
    AvatarViewModel model({oldHat, Item(ItemType::Eye, "eye1")}, nullptr);
    Recorder recorder(model);

    model.ChangeEquipItem(Item(ItemType::Hat, "hat2"));
    model.ChangeEquipItem(Item(ItemType::Wing, "wing1"));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                   "item-off:hat1 items=1 skin=-",  // the old hat is out, the new not yet in
                                   "item-on:hat2 items=2 skin=-",
                                   "item-on:wing1 items=3 skin=-",  // a free slot: only the equip
                               }));
    // The replacement goes to the end instead of taking over the old hat's index: hat1, eye1
    // becomes eye1, hat2, wing1.
    ASSERT_EQ(model.AvatarItemList().size(), 3u);
    EXPECT_EQ(model.AvatarItemList()[0]->ResourceName(), "eye1");
    EXPECT_EQ(model.AvatarItemList()[1]->ResourceName(), "hat2");
    // The match needs both type and resource. A newly built hat2 counts as worn, hat1 fails on its
    // resource, and an Eye item named hat2 fails on its type.
    EXPECT_TRUE(model.IsEquipped(*Item(ItemType::Hat, "hat2")));
    EXPECT_FALSE(model.IsEquipped(*oldHat));
    EXPECT_FALSE(model.IsEquipped(*Item(ItemType::Eye, "hat2")));
}

TEST(AvatarViewModelTest, UnequipRemovesTheWornRecordOfThatType) {
    const auto worn = Item(ItemType::Hat, "hat1");
    AvatarViewModel model({worn}, nullptr);
    std::vector<std::shared_ptr<AvatarItem>> removed;
    model.AvatarItemUnEquipObservable().Subscribe(
        [&](const IAvatarViewModel::ItemPtr& i) { removed.push_back(i); });

    model.ChangeUnEquipItem(Item(ItemType::Hat, "some other hat"));
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], worn);  // the worn record, not the one given
    EXPECT_TRUE(model.AvatarItemList().empty());
    model.ChangeUnEquipItem(Item(ItemType::Hat, "hat1"));  // nothing worn of that type
    EXPECT_EQ(removed.size(), 1u);
}

TEST(AvatarViewModelTest, SkinChangesAnnounceOldThenNew) {
    AvatarViewModel model({}, Skin("pale"));
    Recorder recorder(model);
    // A skin is announced as off while it is still the model's skin, unlike an item, which has
    // already left the list by then. The "on" event comes after the new skin is stored, and taking
    // a skin off announces an empty one.
    model.ChangeAvatarSkin(Skin("tan"));
    model.ChangeAvatarSkin(nullptr);
    model.ResetToOriginItem();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                   "skin-off:pale items=0 skin=pale", "skin-on:tan items=0 skin=tan",
                                   "skin-off:tan items=0 skin=tan", "skin-on:- items=0 skin=-",
                                   "skin-on:- items=0 skin=-",  // a reset with no skin still announces
                               }));
    // With no skin worn, a null argument still does not count as equipped. The cast picks the skin
    // overload, which a bare nullptr would leave open.
    EXPECT_FALSE(model.IsEquipped(Skin("tan").get()));
    EXPECT_FALSE(model.IsEquipped(static_cast<const AvatarSkin*>(nullptr)));
    model.ChangeAvatarSkin(Skin("tan"));
    EXPECT_TRUE(model.IsEquipped(Skin("tan").get()));
}

TEST(AvatarViewModelTest, ReplacingTheWholeLookUnequipsAgainstTheOldListThenResets) {
    const auto hat = Item(ItemType::Hat, "hat1");
    std::vector<std::shared_ptr<AvatarItem>> start = {hat, nullptr, Item(ItemType::Eye, "eye1")};
    AvatarViewModel model(start, Skin("pale"));
    EXPECT_EQ(model.AvatarItemList()[0], hat);  // the records are shared, not copied
    Recorder recorder(model);

    const std::vector<std::shared_ptr<AvatarItem>> look = {Item(ItemType::Cloth, "coat")};
    // Both "off" events see all three old entries, the empty one included, so they go out before
    // the list is replaced. Neither call announces the coat as put on or the pale skin as taken
    // off; observers learn of the new look only from the one "skin-on".
    model.SetItemAndSkinWith(&look, Skin("tan"));
    model.ResetToOriginItem();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                   "item-off:hat1 items=3 skin=pale",  // missing entries are skipped
                                   "item-off:eye1 items=3 skin=pale",
                                   "skin-on:tan items=1 skin=tan",
                               }));

    // A null list pointer clears the items, just as an empty list would.
    model.SetItemAndSkinWith(nullptr, nullptr);
    EXPECT_TRUE(model.AvatarItemList().empty());
    EXPECT_EQ(model.AvatarSkin(), nullptr);
}
