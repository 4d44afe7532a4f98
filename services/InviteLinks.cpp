#include "services/InviteLinks.h"

namespace services {

void InviteLinks::Receive(std::string address) {
    InviteLink link{address, DecodeQuery(address)};
    if (_opened.Count() == 0) {
        _held = std::move(link);
    } else {
        _opened.Raise(std::move(link));
    }
}

int InviteLinks::Subscribe(Handler handler) {
    int id = _opened.Subscribe(std::move(handler));
    if (_held) {
        InviteLink link = std::move(*_held);
        _held.reset();
        _opened.Raise(std::move(link));
    }
    return id;
}

}  // namespace services
