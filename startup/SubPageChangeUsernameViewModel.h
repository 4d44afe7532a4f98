#pragma once
// Sends a new name to the server. The answer comes back on the event bus, to whichever window is open.

#include <string>

class ISubPageChangeUsernameViewModel {
public:
    virtual ~ISubPageChangeUsernameViewModel() = default;
    // Puts one translucent level of the short overlay up and sends the request; the answer ends it.
    virtual void UpdateUsername(const std::string& newUsername) = 0;
};

class SubPageChangeUsernameViewModel : public ISubPageChangeUsernameViewModel {
public:
    void UpdateUsername(const std::string& newUsername) override;
};
