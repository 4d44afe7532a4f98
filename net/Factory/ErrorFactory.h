#pragma once
// Wire Error to the client's ErrorType. Pure, allocation-free and never fails.

#include "net/Factory/ErrorType.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class ErrorFactory {
public:
    // Wire values outside 1 to 13 (NONE, newer or negative numbers) and CHANGE_USER_NAME give None.
    static ErrorType ConvertToErrorType(::Error error);
};

}  // namespace Networks::Factory
