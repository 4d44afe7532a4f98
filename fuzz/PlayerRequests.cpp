/*
 * Turns a fuzz input's choices into one thing a player could do: a request sent through
 * SocketHandler, or a tap or touch on the world. A table of named kinds holds a sender for each; a
 * sender first reads its arguments through Arguments and then acts only when it is given a
 * handler. SendPlayerRequest picks a kind and runs its sender against the live handler, while
 * RecordPlayerRequest finds a kind by name and runs the same sender without one, so both go
 * through the same choices in the same order. The table's order carries meaning twice: a kind's
 * position is the value of the first choice, and the kinds at its end are those reported as
 * leaving an answer awaited.
 */
#include "fuzz/PlayerRequests.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "characters/NPCCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/PointerInput.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "net/Domain/Home/HomeRoom.h"
#include "net/Domain/Home/HomeSetting.h"
#include "net/SocketHandler.h"
#include "world/GiftObject.h"
#include "world/WorldObject.h"
#include "world/effects/PotHighlightEffectView.h"

namespace fuzz {

namespace {

// The arguments a view would pass: ids and counts of any size, short texts, and enum values the game names.
// A recording plans them: each planned value is the usual answer of the choice that reads it. Every sender
// reads its arguments one statement at a time, so the input's bytes meet them in one order whatever the
// compiler's order of a call's arguments.
struct Arguments {
    Choices& choices;
    // Null when an input is played; then each reader falls back on its own usual answer. When set,
    // it belongs to the caller and has to outlive this object.
    const std::vector<PlannedArgument>* plan = nullptr;
    // Counts the planned values handed out so far. RecordPlayerRequest compares it with the plan's
    // size to see whether the sender used the whole plan.
    size_t next = 0;

    // Moves on by one with each value handed out, and gives null without a plan or past its end.
    // With a plan of two values the third call gives null and `next` stays at 2.
    const PlannedArgument* Planned() { return plan && next < plan->size() ? &(*plan)[next++] : nullptr; }
    int64_t Number(int64_t usual) {
        const PlannedArgument* planned = Planned();
        return planned ? planned->number : usual;
    }

    // A negative planned number wraps round to a large id: -1 becomes the greatest 64-bit value.
    uint64_t Id() { return choices.Bits(static_cast<uint64_t>(Number(1))); }
    // Narrowed to 32 bits before and after the choice, so a count may be negative and a planned
    // negative survives the trip: -1 is offered as 0xFFFFFFFF, and the same bits read as signed
    // give -1 again. The upper half of a larger planned number is dropped.
    int32_t Count() {
        const auto usual = static_cast<uint32_t>(Number(1));
        return static_cast<int32_t>(static_cast<uint32_t>(choices.Bits(usual)));
    }
    // False unless planned otherwise, since the usual answer is 0.
    bool Flag() { return choices.Pick(2, static_cast<uint32_t>(Number(0))) == 1; }
    // Gives an index from 0 to count - 1, so `count` must be at least 1.
    uint32_t Below(uint32_t count) { return choices.Pick(count, static_cast<uint32_t>(Number(0))); }
    // Takes its plan entry itself, as it needs the entry's text and not its number. The view
    // handed on points into the plan, which the caller keeps alive throughout.
    std::string Text() {
        const PlannedArgument* planned = Planned();
        return choices.Bytes(64, planned ? std::string_view(planned->text) : "hello");
    }
    // Casts the picked index straight to the enum, so it suits an enum whose names are numbered
    // from 0 without gaps. Where a call gives the count as a literal, an enumerator added beyond
    // it is not reached until that literal is raised.
    template <class Enum>
    Enum Named(uint32_t count) {
        return static_cast<Enum>(Below(count));
    }
    // A value of a wire enum, taken from the schema so that only named values are sent; a plan gives the
    // value's number.
    template <class Enum>
    Enum Wire(const google::protobuf::EnumDescriptor* type) {
        // The choice is made over positions in the schema, while a plan holds the value's number,
        // so the number is first turned into its position. For an enum numbered 0, 5, 9 a planned
        // 5 is found at position 1; Pick chooses among 3 with 1 as the usual answer, and position
        // 1 gives the number 5 back.
        const PlannedArgument* planned = Planned();
        const auto* value = planned ? type->FindValueByNumber(static_cast<int>(planned->number)) : nullptr;
        // A number the schema does not know, like no plan at all, falls back on the first value
        // declared.
        const uint32_t usual = value ? static_cast<uint32_t>(value->index()) : 0;
        return static_cast<Enum>(
            type->value(static_cast<int>(choices.Pick(type->value_count(), usual)))->number());
    }
    ::Direction Facing() { return Wire<::Direction>(::Direction_descriptor()); }
    // The remainder keeps the sign of the count, so each coordinate lies between -511 and 511:
    // 1000 gives 488 and -1000 gives -488. A tile uses up two plan entries, x before y.
    engine::Vector3Int Tile() {
        const int x = Count() % 512;
        const int y = Count() % 512;
        return {x, y, 0};
    }
};

// The player's own hand on the world, besides the requests: a tap where the camera shows a sprite of the
// room (a door, a lamp, a gift, a townsman, a monster or anyone's avatar), or a touch anywhere on the
// screen, held and perhaps dragged (a walk, a cast, a piece of furniture moved). Each steps the frames its
// press and release take, as a tap on a control does, so that no pointer event waits past the input.

// A sprite a tap can aim at: its object, and the shape a press there meets. Without the content bundles
// the rooms' furniture is made without its shape; a tap on such a sprite reaches it as a press on its
// shape would, told by hand after the pointer's own frames.
struct Target {
    // Not owned, and good only until the scene steps a frame, which may destroy the object.
    // Whoever needs it after that takes a Ref first.
    engine::GameObject* object = nullptr;
    // Null when the object has no enabled collider; TapSprite then aims at the object's position
    // and tells the listeners itself.
    const engine::Collider2D* shape = nullptr;
};

// A collider that is switched off counts as none, so its object is handled like one made without a
// shape.
const engine::Collider2D* ShapeOf(const engine::GameObject& object) {
    const auto* shape = object.GetComponent<engine::Collider2D>();
    return shape && shape->isActiveAndEnabled() ? shape : nullptr;
}

// Appends to `found`, so several listener types can share one list. There is one entry for each
// active component, not each object: an object with two of them is listed twice and is chosen more
// often.
template <class Listener>
void Gather(const engine::Scene& scene, std::vector<Target>& found) {
    for (auto* listener : scene.FindObjectsOfType<Listener>())
        if (listener->isActiveAndEnabled())
            found.push_back({listener->gameObject(), ShapeOf(*listener->gameObject())});
}

// Lists the sprites in the order the scene finds them, which is what a tap's index counts along.
// Kinds known by a component return from inside the switch; the others leave it for the search by
// collider below.
std::vector<Target> TargetsOf(const engine::Scene& scene, WorldSprite kind) {
    std::vector<Target> found;
    switch (kind) {
        case WorldSprite::Pressable:
            // Goes through the components of every class and casts each one, so whatever listens
            // for presses is found without being named here. An object with two listening
            // components appears twice.
            for (auto* component : scene.FindObjectsOfType<engine::Component>())
                if (component->isActiveAndEnabled() &&
                    engine::ComponentCast<engine::PressListener2D>(component))
                    found.push_back({component->gameObject(), ShapeOf(*component->gameObject())});
            return found;
        case WorldSprite::Furniture:
            Gather<WorldObject>(scene, found);
            return found;
        case WorldSprite::Pot:
            // Both views share one list, the second type after the first, so an index runs on
            // across them: with 2 of the first and 3 of the second, index 3 is the second one of
            // the second type.
            Gather<PotHighlightEffectView>(scene, found);
            Gather<PotHighlightEffectBlinkView>(scene, found);
            return found;
        case WorldSprite::Gift:
            Gather<GiftObject>(scene, found);
            return found;
        case WorldSprite::Townsman:
            Gather<Characters::NPCCharacterController>(scene, found);
            return found;
        // These have no component to search by, so they are found by their colliders, with the tag
        // telling avatars from the rest.
        case WorldSprite::Avatar:
        case WorldSprite::Anything:
        case WorldSprite::Count:
            break;
    }
    // Each target found here carries its own collider, so it is tapped by the pointer alone. An
    // object with two enabled colliders is listed once for each.
    for (auto* shape : scene.FindObjectsOfType<engine::Collider2D>()) {
        const std::string& tag = shape->tag();
        // The tag is looked at only for Avatar; otherwise every enabled collider is taken, avatars
        // included.
        if (shape->isActiveAndEnabled() &&
            (kind != WorldSprite::Avatar || tag == "Player" || tag == "OtherAvatar"))
            found.push_back({shape->gameObject(), shape});
    }
    return found;
}

// Each frame lasts a fixed sixtieth of a second, whatever the real time spent, so a replayed input
// sees the same frame times. A count of 0 steps nothing.
void StepFrames(engine::Scene& scene, int count) {
    for (int i = 0; i < count; ++i) scene.Step(1.0f / 60);
}

// Presses at `at`, holds for `frames` frames (moving to `to`, when given, half way), and releases;
// `pressed` and `released` run after the frames that saw the press and the release.
void Touch(engine::Scene& scene, engine::Vector2 at, int frames, const engine::Vector2* to = nullptr,
           const std::function<void()>& pressed = {}, const std::function<void()>& released = {}) {
    // The event is pushed before the frame is stepped, so that this very frame takes it. A touch
    // steps `frames` + 2 frames in all: one for the press, the hold, and one for the release.
    engine::ui::Input::PushDown(0, at);
    StepFrames(scene, 1);
    if (pressed) pressed();
    if (to) {
        // A drag of 20 frames holds for 10, moves, and holds for 10 more. With 1 frame the first
        // half is 0, so the move comes straight after the press frame and the one frame left sees
        // it.
        StepFrames(scene, frames / 2);
        engine::ui::Input::PushMove(0, *to);
    }
    // Takes what is left instead of halving again, so an odd count does not lose a frame.
    StepFrames(scene, to ? frames - frames / 2 : frames);
    // The release has to come where the pointer was last, or a drag would end with a jump back to
    // its start.
    engine::ui::Input::PushUp(0, to ? *to : at);
    // Without this frame the release would still be waiting when the next step of the input
    // begins.
    StepFrames(scene, 1);
    if (released) released();
}

// Tells the press listeners of `object`, as the physics tells them of a press on their shape: a failure
// of one is logged there and ends nothing.
template <class Call>
void TellListeners(const engine::Ref<engine::GameObject>& object, Call call) {
    // Frames have run since the object was chosen, and they may have destroyed it.
    if (!object) return;
    // The listeners are gathered before any is told, because a listener may add, remove or destroy
    // components, which must not happen while the object's components are being walked. Refs are
    // kept rather than pointers for the same reason.
    std::vector<engine::Ref<engine::Component>> listeners;
    object->ForEachComponent<engine::Component>([&listeners](engine::Component* c) {
        // Whether a listener is active is settled here, before the first call: one that an earlier
        // listener switches off is still told.
        if (engine::ComponentCast<engine::PressListener2D>(c) && c->isActiveAndEnabled())
            listeners.emplace_back(c);
    });
    for (auto& listener : listeners) {
        // An earlier listener in this loop may have destroyed this one.
        if (!listener) continue;
        // A std::exception ends only this listener's call, and the next is told as usual; anything
        // else thrown goes on to the caller.
        try {
            call(*engine::ComponentCast<engine::PressListener2D>(listener.Get()));
        } catch (const std::exception&) {
        }
    }
}

// The `index`th sprite of `kind` (modulo their count) in the current scene, tapped where the main camera
// shows it: its shape's centre, or its object's place.
void TapSprite(WorldSprite kind, uint32_t index) {
    engine::Scene* scene = engine::Scene::Current();
    engine::Camera* camera = scene ? engine::Camera::Main(*scene) : nullptr;
    // Covers a missing scene too, since the camera is then null.
    if (!camera) return;
    // Gathered anew for each tap, so the same index can mean another sprite once the room has
    // changed.
    const std::vector<Target> found = TargetsOf(*scene, kind);
    if (found.empty()) return;
    // With 5 sprites found, index 13 taps number 13 % 5 = 3. The check for an empty list has to
    // come first, as the remainder by 0 is undefined.
    const Target& target = found[index % found.size()];
    engine::Vector3 centre = target.object->transform()->position();
    // An object's position need not lie within its shape, so the middle of the bounds is used when
    // there are any: edges at x 2 and 6 give 4. The z stays that of the object.
    if (target.shape) {
        const auto& bounds = target.shape->KeptWorldBounds();
        centre.x = (bounds.min.x + bounds.max.x) / 2;
        centre.y = (bounds.min.y + bounds.max.y) / 2;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(centre);
    // The pointer's own press meets the shape here, so telling the listeners by hand as well would
    // give them the press twice.
    if (target.shape) {
        Touch(*scene, {screen.x, screen.y}, 1);
        return;
    }
    // The plain pointer in `target` may dangle once frames are stepped, so a Ref is taken before
    // the touch. The callbacks below hold it by reference, which works because Touch runs them
    // before it returns.
    const engine::Ref<engine::GameObject> object(target.object);
    Touch(
        *scene, {screen.x, screen.y}, 1, nullptr,
        [&object] { TellListeners(object, [](engine::PressListener2D& l) { l.OnPressed(); }); },
        [&object] { TellListeners(object, [](engine::PressListener2D& l) { l.OnReleasedOver(); }); });
}

// A point of a 16 by 9 grid over the screen, in its cells' centres.
engine::Vector2 GridPoint(uint32_t column, uint32_t row) {
    // The half puts the point in the middle of a cell, so no touch falls on the screen's edge. On
    // a screen 1600 wide, column 0 gives 50 and column 15 gives 1550. Expects a column below 16
    // and a row below 9.
    return {(static_cast<float>(column) + 0.5f) * static_cast<float>(engine::Screen::width()) / 16,
            (static_cast<float>(row) + 0.5f) * static_cast<float>(engine::Screen::height()) / 9};
}

// How long a touch can be held, in frames: at 60 a second these are about 0.02, 0.1, 0.33 and 1
// second. The touch sender takes its range from the array's size, so a new entry can be chosen at
// once.
constexpr int kHoldFrames[] = {1, 6, 20, 60};

// A sender reads its arguments, then sends them when there is a request API to send with; a recording
// runs it without one.
struct Kind {
    // What a recording looks a kind up by. The first match wins, so each name must be used once.
    std::string_view name;
    // A plain function pointer, so a sender's lambda can capture nothing: all it works on comes
    // through its two parameters. The handler is null while recording, and a sender must have read
    // every argument before it tests for that.
    void (*send)(Arguments&, SocketHandler*);
};

using namespace Domain::Enums;
using Domain::Home::HomeCategoryEnum;

// Built once, on the first call. A kind's index is what an input's first choice selects, so
// putting a kind in the middle shifts every later one and changes what inputs made before then
// mean. A kind that waits for no answer has to go before home_remove, because SendPlayerRequest
// counts the waiting ones from the end.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"chat",
         [](Arguments& a, SocketHandler* h) {
             const auto text = a.Text();
             if (h) h->SendChatMessage(text);
         }},
        {"move_left",
         [](Arguments& a, SocketHandler* h) {
             const auto facing = a.Facing();
             if (h) h->SendMoveLeftDirection(facing);
         }},
        {"move_right",
         [](Arguments& a, SocketHandler* h) {
             const auto facing = a.Facing();
             if (h) h->SendMoveRightDirection(facing);
         }},
        {"move_none",
         [](Arguments& a, SocketHandler* h) {
             const auto facing = a.Facing();
             if (h) h->SendMoveNoneDirection(facing);
         }},
        {"furniture_action",
         [](Arguments& a, SocketHandler* h) {
             const auto id = a.Id();
             if (h) h->SendActionWithFurnitureId(id);
         }},
        {"loot",
         [](Arguments& a, SocketHandler* h) {
             const auto id = a.Id();
             if (h) h->SendClickLootToCollect(id);
         }},
        {"loot_coin",
         [](Arguments& a, SocketHandler* h) {
             // A plan gives its values in the order of these reads: the text first, then the id.
             const auto key = a.Text();
             const auto id = a.Id();
             if (h) h->SendClickLootCoinToCollect(key, id);
         }},
        {"shop_items",
         [](Arguments& a, SocketHandler* h) {
             const auto collection = a.Named<ShopCollectionType>(38);
             if (h) h->GetShopItemsByCollection(collection);
         }},
        {"furniture_shop_items",
         [](Arguments& a, SocketHandler* h) {
             const auto collection = a.Named<ShopCollectionType>(38);
             if (h) h->GetFunritureShopItemsByCollection(collection);
         }},
        {"shop_sets",
         [](Arguments&, SocketHandler* h) {
             // Reads no argument, so only an empty plan records this kind with success.
             if (h) h->GetShopSets();
         }},
        {"shop_news",
         [](Arguments&, SocketHandler* h) {
             if (h) h->GetShopCategoryNews();
         }},
        {"shop_buy",
         [](Arguments& a, SocketHandler* h) {
             const auto id = a.Id();
             const auto count = a.Count();
             if (h) h->BuyItemFromShop(id, count);
         }},
        {"user_name",
         [](Arguments& a, SocketHandler* h) {
             const auto name = a.Text();
             if (h) h->ChangeUserName(name);
         }},
        {"quest_log_state",
         [](Arguments& a, SocketHandler* h) {
             const auto state = a.Wire<::QuestLog_QuestLogState>(::QuestLog_QuestLogState_descriptor());
             if (h) h->QuestLogStateChange(state);
         }},
        {"avatar_bag",
         [](Arguments&, SocketHandler* h) {
             if (h) h->GetUserAvatarBag();
         }},
        {"furniture_bag",
         [](Arguments&, SocketHandler* h) {
             if (h) h->GetUserFurnitureBag();
         }},
        {"fish_bag",
         [](Arguments&, SocketHandler* h) {
             if (h) h->GetUserFishBag();
         }},
        {"equip",
         [](Arguments& a, SocketHandler* h) {
             const auto bag = a.Id();
             if (h) h->UserEquipBagItem(bag);
         }},
        {"unequip",
         [](Arguments& a, SocketHandler* h) {
             const auto slot = a.Named<ItemType>(19);
             if (h) h->UserUnEquipBagItemByItemType(slot);
         }},
        {"trash_item",
         [](Arguments& a, SocketHandler* h) {
             const auto bag = a.Id();
             const auto count = a.Count();
             if (h) h->TrashingBarItemWithQty(bag, count);
         }},
        {"trash_home",
         [](Arguments& a, SocketHandler* h) {
             const auto bag = a.Id();
             const auto count = a.Count();
             if (h) h->TrashingBarCreateHomeWithQty(bag, count);
         }},
        {"idle_coin_reward",
         [](Arguments&, SocketHandler* h) {
             if (h) h->RequestIdleCoinReward();
         }},
        {"ads_show",
         [](Arguments&, SocketHandler* h) {
             if (h) h->RequestAdsShow();
         }},
        {"ads_redeem",
         [](Arguments&, SocketHandler* h) {
             if (h) h->RequestRedeemAd();
         }},
        {"ads_reschedule",
         [](Arguments&, SocketHandler* h) {
             if (h) h->RequestRedeemAdReschedule();
         }},
        {"friend_add",
         [](Arguments& a, SocketHandler* h) {
             const auto user = a.Id();
             if (h) h->SendAddFriendBy(user);
         }},
        {"friend_remove",
         [](Arguments& a, SocketHandler* h) {
             const auto user = a.Id();
             if (h) h->SendRemoveFriendBy(user);
         }},
        {"friend_search",
         [](Arguments& a, SocketHandler* h) {
             const auto term = a.Text();
             if (h) h->SendSearchFriendsByName(term);
         }},
        {"pm_list",
         [](Arguments& a, SocketHandler* h) {
             const auto user = a.Id();
             const auto offset = a.Count();
             if (h) h->SendRequestToGetPmBy(user, offset);
         }},
        {"pm_send",
         [](Arguments& a, SocketHandler* h) {
             const auto user = a.Id();
             const auto text = a.Text();
             if (h) h->SendPrivateMessageTo(user, text);
         }},
        {"home_kinds",
         [](Arguments&, SocketHandler* h) {
             if (h) h->SendRequestToGetListHomeToCreate();
         }},
        {"home_buy",
         [](Arguments& a, SocketHandler* h) {
             const auto kind = a.Id();
             const auto coloured = a.Flag();
             // Read even when no colour is wanted, so that the number of values a plan must give
             // does not depend on the flag.
             const auto colour = a.Text();
             if (h) h->SendCreateHomeRequest(kind, coloured, colour);
         }},
        {"home_search",
         [](Arguments& a, SocketHandler* h) {
             std::vector<HomeCategoryEnum> categories;
             // The number of categories comes first, from 0 to 3, then one choice for each. A plan
             // of 2, 3, 5, a name, 7, 1 asks for categories 3 and 5, then that name, user 7 and
             // mode 1. The order of reading differs from the order of the call's arguments, and a
             // plan follows the reading.
             for (uint32_t n = a.Below(4); n > 0; --n) categories.push_back(a.Named<HomeCategoryEnum>(8));
             const auto name = a.Text();
             const auto user = a.Id();
             const auto mode = a.Named<Utils::HomeModeEnum>(5);
             if (h) h->SendGetListHomesByConditionRequest(name, user, mode, categories);
         }},
        {"env_search",
         [](Arguments&, SocketHandler* h) {
             if (h) h->SendEnvSearch();
         }},
        {"furniture_equip",
         [](Arguments& a, SocketHandler* h) {
             const auto bag = a.Id();
             const auto uuid = a.Text();
             const auto height = a.Count();
             // Takes two plan entries, so a full plan here has six: bag, uuid, height, x, y and
             // flipped.
             const auto tile = a.Tile();
             const auto flipped = a.Flag();
             if (h) h->SendRequestEquipFurnitureBag(bag, uuid, height, tile, flipped);
         }},
        {"furniture_unequip",
         [](Arguments& a, SocketHandler* h) {
             const auto furniture = a.Id();
             const auto uuid = a.Text();
             if (h) h->SendRequestUnEquipFurnitureBag(furniture, uuid);
         }},
        {"furniture_move",
         [](Arguments& a, SocketHandler* h) {
             const auto furniture = a.Id();
             const auto uuid = a.Text();
             const auto height = a.Count();
             const auto tile = a.Tile();
             const auto flipped = a.Flag();
             if (h) h->SendRequestMoveFurnitureBag(furniture, uuid, height, tile, flipped);
         }},
        {"home_favourite",
         [](Arguments&, SocketHandler* h) {
             if (h) h->SendAddHomeToFavouriteList();
         }},
        {"home_setting",
         [](Arguments& a, SocketHandler* h) {
             Domain::Home::HomeSettingRequest setting;
             setting.HomeName = a.Text();
             setting.HomeCategory = a.Named<HomeCategoryEnum>(8);
             setting.HomeLock = a.Flag();
             // Between -4095 and 4095, negative when the count is. The two coordinates are read in
             // statements of their own to fix their order.
             const int x = a.Count() % 4096;
             const int y = a.Count() % 4096;
             setting.SpawnPointPosition = {x, y};
             if (h) h->SendUpdateHomeSetting(setting);
         }},
        {"home_clear",
         [](Arguments&, SocketHandler* h) {
             if (h) h->SendClearFurnitureOnHomesRequest();
         }},
        {"home_pin",
         [](Arguments& a, SocketHandler* h) {
             const auto home = a.Id();
             if (h) h->SendAddHomeToPinList(home);
         }},
        {"home_kick",
         [](Arguments& a, SocketHandler* h) {
             const auto user = a.Id();
             if (h) h->RequestKickUserFromHome(user);
         }},
        {"basic_tutorial_complete",
         [](Arguments&, SocketHandler* h) {
             if (h) h->RequestChangeBasicTutorialComplete();
         }},
        {"quest_tutorial_complete",
         [](Arguments&, SocketHandler* h) {
             if (h) h->RequestChangeQuestTutorialComplete();
         }},
        {"fish_bait_buy",
         [](Arguments& a, SocketHandler* h) {
             const auto bait = a.Id();
             if (h) h->SendBuyBaitAndFishing(bait);
         }},
        {"fish_reel",
         [](Arguments&, SocketHandler* h) {
             if (h) h->SendFishingReel();
         }},
        {"fish_cast_rush",
         [](Arguments&, SocketHandler* h) {
             if (h) h->SendRequestRushFishCast();
         }},
        {"referral_link",
         [](Arguments& a, SocketHandler* h) {
             const auto source = a.Wire<::Request_ReferralLink_Source>(::Request_ReferralLink_Source_descriptor());
             if (h) h->SendRequestGetReferralLink(source);
         }},
        {"referral_reward",
         [](Arguments&, SocketHandler* h) {
             if (h) h->SendRequestGetReferralReward();
         }},
        {"friend_coin_send",
         [](Arguments& a, SocketHandler* h) {
             const auto user = a.Id();
             if (h) h->SendRequestFBCoinSend(user);
         }},
        {"friend_coin_receive",
         [](Arguments& a, SocketHandler* h) {
             const auto user = a.Id();
             if (h) h->SendRequestFBCoinRecv(user);
         }},
        {"friend_coin_batch",
         [](Arguments&, SocketHandler* h) {
             if (h) h->SendRequestFBCoinBatch();
         }},
        {"gift_claim",
         [](Arguments& a, SocketHandler* h) {
             const auto gift = a.Id();
             if (h) h->SendClaimGiftById(gift);
         }},
        {"pot_seed_coin",
         [](Arguments&, SocketHandler* h) {
             if (h) h->SendRequestGetPotCoin();
         }},
        {"pot_seed_buy",
         [](Arguments& a, SocketHandler* h) {
             // Pots are numbered with a signed 32-bit count, not a 64-bit id, so negative pot
             // numbers are sent as well.
             const auto pot = a.Count();
             if (h) h->SendRequestBuySeedToPotId(pot);
         }},
        {"pot_water",
         [](Arguments& a, SocketHandler* h) {
             const auto pot = a.Count();
             if (h) h->SendRequestWateringToPotId(pot);
         }},
        {"pot_pest",
         [](Arguments& a, SocketHandler* h) {
             const auto pot = a.Count();
             if (h) h->SendRequestPestToPotId(pot);
         }},
        {"pot_fertiliser",
         [](Arguments& a, SocketHandler* h) {
             const auto pot = a.Count();
             if (h) h->SendRequestFertiliserToPotId(pot);
         }},
        {"treasure",
         [](Arguments& a, SocketHandler* h) {
             const auto treasure = a.Id();
             if (h) h->SendClickLootTreasureToCollect(treasure);
         }},
        {"pot_harvest",
         [](Arguments& a, SocketHandler* h) {
             const auto pot = a.Count();
             const auto sell = a.Flag();
             if (h) h->SendRequestHarvestToPotId(pot, sell);
         }},
        {"pot_clear",
         [](Arguments& a, SocketHandler* h) {
             const auto pot = a.Count();
             if (h) h->SendRequestClearToPotId(pot);
         }},
        {"craft_log",
         [](Arguments&, SocketHandler* h) {
             if (h) h->SendRequestGetCraftingLog();
         }},
        {"craft_buy",
         [](Arguments& a, SocketHandler* h) {
             const auto level = a.Id();
             if (h) h->SendRequestBuyCraftingFurniture(level);
         }},
        {"debug",
         [](Arguments& a, SocketHandler* h) {
             const auto json = a.Text();
             const auto toRoom = a.Flag();
             if (h) h->SendDebugRequest(json, toRoom);
         }},
        {"log_book",
         [](Arguments& a, SocketHandler* h) {
             const auto action = a.Named<FurnitureAction>(13);
             if (h) h->SendRequestGetLogBook(action);
         }},
        {"fish_category_reward",
         [](Arguments& a, SocketHandler* h) {
             const auto category = a.Wire<::RarityCategory>(::RarityCategory_descriptor());
             if (h) h->SendRequestGetRewardFishCategory(category);
         }},
        {"plant_category_reward",
         [](Arguments& a, SocketHandler* h) {
             const auto category = a.Wire<::RarityCategory>(::RarityCategory_descriptor());
             if (h) h->SendRequestGetRewardPlantCategory(category);
         }},
        {"mob_attack",
         [](Arguments& a, SocketHandler* h) {
             const auto mob = a.Id();
             const auto user = a.Id();
             const auto facing = a.Named<AvatarDirection>(5);
             // The count is in hundredths: 12345 gives 123.45, and the range is -999.99 to 999.99.
             // The cast comes before the division, which would otherwise drop the fraction.
             const auto x = static_cast<float>(a.Count() % 100000) / 100;
             const auto damage = a.Count();
             if (h) h->SendRequestMobAttack(MobAttackModel(mob, user, facing, {x, 0, 0}, damage));
         }},
        {"tutorial_step",
         [](Arguments& a, SocketHandler* h) {
             const auto step = a.Named<TutorialState>(117);
             const auto quest = a.Flag();
             if (h) h->UpdateTutorialStep(step, quest);
         }},
        {"avatar_create",
         [](Arguments& a, SocketHandler* h) {
             // The set id is signed, so an id with its top bit set arrives as a negative number.
             const auto set = static_cast<int64_t>(a.Id());
             const auto name = a.Text();
             const auto referrer = a.Id();
             const auto source = a.Wire<::Request_ReferralLink_Source>(::Request_ReferralLink_Source_descriptor());
             if (h) h->CreateAvatarBySetId(set, name, referrer, source);
         }},
        {"avatar_sets",
         [](Arguments&, SocketHandler* h) {
             if (h) h->GetCreateAvatarListSet();
         }},
        {"server_version",
         [](Arguments&, SocketHandler* h) {
             if (h) h->GetServerVersion();
         }},
        {"push_setting",
         [](Arguments& a, SocketHandler* h) {
             const auto on = a.Flag();
             if (h) h->SetGameSettingFCM(on);
         }},
        {"user_record",
         [](Arguments&, SocketHandler* h) {
             if (h) h->FirebaseUserRecord();
         }},
        {"ping",
         [](Arguments&, SocketHandler* h) {
             if (h) h->RequestPing();
         }},
        {"join_friend_room",
         [](Arguments&, SocketHandler* h) {
             if (h) h->SendJoinFriendRoom();
         }},
        // The greetings a first world of a run brings: the social friends, then the news.
        {"greet_social_friends",
         [](Arguments&, SocketHandler* h) {
             if (h) h->ShowFacebookFriendTab();
         }},
        {"greet_news",
         [](Arguments&, SocketHandler* h) {
             if (h) h->ShowNewsSubPage();
         }},
        {"tap_sprite",
         [](Arguments& a, SocketHandler* h) {
             // The range comes from the enum's own Count, so a new kind of sprite can be chosen
             // without a change here.
             const auto kind = a.Named<WorldSprite>(static_cast<uint32_t>(WorldSprite::Count));
             // Reaches at most the first 16 sprites of the list; in a shorter list the index wraps
             // round.
             const auto index = a.Below(16);
             // The handler is not used for the tap; it only tells a played input from a recording,
             // which must leave the scene alone.
             if (h) TapSprite(kind, index);
         }},
        {"touch",
         [](Arguments& a, SocketHandler* h) {
             const auto column = a.Below(16);
             const auto row = a.Below(9);
             const auto hold = a.Below(static_cast<uint32_t>(std::size(kHoldFrames)));
             const bool drag = a.Flag();
             // The end point is read whether or not the touch drags, so a touch always takes six
             // values.
             const auto toColumn = a.Below(16);
             const auto toRow = a.Below(9);
             engine::Scene* scene = engine::Scene::Current();
             // Comes after the last read, so that a recording, which has no handler, still records
             // all six choices.
             if (!h || !scene) return;
             const engine::Vector2 to = GridPoint(toColumn, toRow);
             Touch(*scene, GridPoint(column, row), kHoldFrames[hold], drag ? &to : nullptr);
         }},
        // From here on, each leaves the request API waiting for an answer that the discarding peer never
        // gives (the home being deleted, then the joins, which also put up an overlay).
        {"home_remove",
         [](Arguments& a, SocketHandler* h) {
             const auto owner = a.Id();
             if (h) h->SendRemoveHomesRequest(owner);
         }},
        {"join_env",
         [](Arguments& a, SocketHandler* h) {
             // Keeps the room between 0 and 31: id 45 gives room 13. Ids are unsigned, so the
             // remainder is never negative.
             const auto room = a.Id() % 32;
             const auto sea = a.Flag();
             const auto facing = a.Facing();
             if (h) h->JoinRoomTypeEnv(room, sea, facing);
         }},
        {"join_env_through",
         [](Arguments& a, SocketHandler* h) {
             const auto room = a.Id() % 32;
             const auto furniture = a.Id();
             if (h) h->JoinRoomTypeEnv(room, furniture);
         }},
        {"join_home",
         [](Arguments& a, SocketHandler* h) {
             const auto home = a.Id();
             if (h) h->JoinRoomTypeHome(home);
         }},
        {"join_home_long",
         [](Arguments& a, SocketHandler* h) {
             const auto home = a.Id();
             // The call differs from the one in join_home_through only in this argument's type,
             // bool here and a 64-bit id there, so changing the type can change which function is
             // called.
             const bool longLoading = a.Flag();
             if (h) h->JoinRoomTypeHome(home, longLoading);
         }},
        {"join_home_through",
         [](Arguments& a, SocketHandler* h) {
             const auto home = a.Id();
             const auto furniture = a.Id();
             if (h) h->JoinRoomTypeHome(home, furniture);
         }},
        {"join_tutorial_home",
         [](Arguments& a, SocketHandler* h) {
             const auto env = a.Named<TutorialEnv>(5);
             if (h) h->JoinRoomTypeHome(env);
         }},
        {"join_tutorial",
         [](Arguments& a, SocketHandler* h) {
             const auto env = a.Named<TutorialEnv>(5);
             const auto facing = a.Facing();
             if (h) h->JoinRoomTypeTutorial(env, facing);
         }},
    };
    return kinds;
}

// How many senders at the end of the list leave an answer waiting.
constexpr size_t kWaiting = 8;

}  // namespace

// Plays one choice of the input. The result is true when the request leaves the handler waiting
// for an answer, and false when it does not or when there is no handler to send with.
bool SendPlayerRequest(Choices& choices) {
    auto* handler = SocketHandler::Instance();
    const auto& kinds = Kinds();
    Arguments arguments{choices};
    // Made before the handler is tested, so the choice of kind is used up either way; without a
    // handler the arguments are left unread. The usual answer 0 is the first kind, chat.
    const size_t which = choices.Pick(static_cast<uint32_t>(kinds.size()), 0);
    if (!handler) return false;
    kinds[which].send(arguments, handler);
    // Rests on position alone, so kWaiting must match the number of waiting kinds at the end of
    // the table. With 88 kinds, index 80, home_remove, is the first to give true, and 79, touch,
    // the last to give false.
    return which >= kinds.size() - kWaiting;
}

// Writes the choices that make SendPlayerRequest play `kind` with `arguments`. An unknown name
// gives false with nothing recorded. Values left over give false too, but by then the choices have
// been recorded. A plan that is too short is accepted, and the missing values take their usual
// answers.
bool RecordPlayerRequest(RecordedChoices& choices, std::string_view kind,
                         const std::vector<PlannedArgument>& arguments) {
    const auto& kinds = Kinds();
    for (size_t which = 0; which < kinds.size(); ++which) {
        if (kinds[which].name != kind) continue;
        // Has to mirror the first choice SendPlayerRequest makes, with the same count, or every
        // choice after it would be read as something else.
        choices.Pick(static_cast<uint32_t>(kinds.size()), static_cast<uint32_t>(which));
        Arguments planned{choices, &arguments};
        // Without a handler the sender only reads its arguments, which is what records them;
        // nothing is sent and no frame is stepped.
        kinds[which].send(planned, nullptr);
        // A value the sender never read is a seed that asks for something else than it says.
        return planned.next == arguments.size();
    }
    return false;
}

}  // namespace fuzz
