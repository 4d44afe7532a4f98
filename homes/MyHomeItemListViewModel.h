/*
 * A row reads a home through the abstract interface and a shared pointer, while the one concrete
 * class copies its values out of a HomeRoom when it is built. From then on the pin flag is the
 * only value that can change, so a new user count, name or lock state needs a new object. Everyone
 * who holds the same pointer sees a pin change at once.
 */
#pragma once
// One of a player's homes in a home list, the navigator's my-homes tab or the tutorial's my-home
// highlight: what its row shows, its pin flag, and the join a tap on the row asks for.

#include <cstdint>
#include <memory>
#include <string>

#include "net/Domain/Home/HomeRoom.h"

class IMyHomeItemListViewModel {
public:
    virtual ~IMyHomeItemListViewModel() = default;
    virtual uint64_t MyHomeId() const = 0;
    virtual int32_t UserCount() const = 0;
    virtual int32_t FavouriteUserCount() const = 0;
    virtual int32_t MaxUserCount() const = 0;
    virtual const std::string& HomeDescription() const = 0;
    virtual Domain::Home::HomeCategoryEnum HomeCategoryEnum() const = 0;
    virtual bool IsPin() const = 0;
    virtual bool IsLock() const = 0;
    virtual void SetPin(bool pin) = 0;
    virtual void OnClickHome() = 0;
};

class MyHomeItemListViewModel final : public IMyHomeItemListViewModel {
public:
    MyHomeItemListViewModel(uint64_t id, int32_t userCount, int32_t favouriteCount, int32_t maxUserCount,
                            std::string description, Domain::Home::HomeCategoryEnum category, bool isPin,
                            bool isLock)
        : _id(id),
          _userCount(userCount),
          _favouriteCount(favouriteCount),
          _maxUserCount(maxUserCount),
          _description(std::move(description)),
          _category(category),
          _isPin(isPin),
          _isLock(isLock) {}
    // The room is read once and not kept. The three counts are neighbouring int32_t arguments, so
    // swapping two of them would still compile and the row would just show the wrong numbers.
    explicit MyHomeItemListViewModel(const Domain::Home::HomeRoom& home)
        : MyHomeItemListViewModel(home.HomeRoomId, home.Count, home.FavouriteCount, home.MaxUserSize,
                                  home.RoomName, home.HomeCategory, home.IsPin, home.IsLock) {}

    uint64_t MyHomeId() const override { return _id; }
    int32_t UserCount() const override { return _userCount; }
    int32_t FavouriteUserCount() const override { return _favouriteCount; }
    int32_t MaxUserCount() const override { return _maxUserCount; }
    // Returns a reference into this object, so a caller that outlives the view model must copy the
    // text.
    const std::string& HomeDescription() const override { return _description; }
    Domain::Home::HomeCategoryEnum HomeCategoryEnum() const override { return _category; }
    bool IsPin() const override { return _isPin; }
    bool IsLock() const override { return _isLock; }
    // Changes only the local flag and sends nothing; the next IsPin returns the new value.
    void SetPin(bool pin) override { _isPin = pin; }
    // Joins the home (ignored while another join is pending).
    void OnClickHome() override;

private:
    uint64_t _id;
    int32_t _userCount;
    int32_t _favouriteCount;
    int32_t _maxUserCount;
    std::string _description;
    Domain::Home::HomeCategoryEnum _category;
    bool _isPin;
    bool _isLock;
};

using MyHomeItemPtr = std::shared_ptr<IMyHomeItemListViewModel>;
